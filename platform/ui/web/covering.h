#pragma once

namespace ui {

// Marks every element that a visible panel in front of it hides whole, so that the page does not
// draw it: under the info page lies the whole program, which browsers would otherwise paint and
// composite at every frame (in WebKit that doubled the time to the first view). Such an element
// cannot be seen, so the focus passes it by already; for the program it stays shown.

// An element was created, destroyed, resized, shown or hidden: what covers what may have changed.
void NoteCoveringChange();

// Marks the covered elements anew when something changed since the last time, else does nothing
// (it runs after every answer, and most answers change no element's place or visibility).
void UpdateCovered();

}  // namespace ui
