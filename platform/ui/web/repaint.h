#pragma once

namespace ui {

class TPaintBox;

// Surfaces whose picture changed are shown anew once the program has finished answering an event,
// not at every line drawn.
void MarkForRepaint(TPaintBox& surface);
void ForgetRepaint(TPaintBox& surface);
// Brings the page up to what the program shows: which elements are covered, and the surfaces'
// pictures.
void FlushRepaints();

}  // namespace ui
