#pragma once

namespace ui {

class TNativeControl;

// The keyboard focus reaches only controls the user can see: shown, enabled and not covered by
// a panel in front of them. A group of radio buttons is one stop, its checked button.

// True when the element is shown, enabled and on top at its centre in the window.
bool CanBeSeen(const TNativeControl& element);
// Moves the focus to the next (or previous) control in the tab order that can take it.
bool MoveFocus(bool next);
// When the focus lies on a control the user cannot see (any more), passes it on.
void KeepFocusWhereItCanBeSeen();

}  // namespace ui
