/*
 * Moves the keyboard focus along the program's own tab order, skipping controls the user cannot
 * see. Visibility is worked out from the elements' rectangles: the topmost element at a control's
 * centre must be the control or something inside it. MoveFocus applies this test to each
 * candidate, and KeepFocusWhereItCanBeSeen to the element focused now.
 */
#include "focus.h"

#include <vector>

#include "native_control.h"
#include "platform/ui/focus_rules.h"

namespace ui {

namespace {

const TNativeControl& RootOf(const TNativeControl& element) {
  const TNativeControl* root = &element;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

// The right and bottom edges lie outside: with left 10 and width 20, x from 10 to 29 hits and 30
// misses, so adjoining elements never share a pixel.
bool Contains(const TNativeControl& element, int x, int y) {
  const int left = element.WindowLeft();
  const int top = element.WindowTop();
  return x >= left && y >= top && x < left + element.Width() && y < top + element.Height();
}

// The element the user sees at (x, y) of the window, inside `element`.
const TNativeControl* TopAt(const TNativeControl& element, int x, int y) {
  // The first visible child hit from the front wins and the search goes on inside it alone;
  // siblings behind it are not tried.
  for (const TNativeControl* child : element.FrontToBack()) {
    if (child->Visible() && Contains(*child, x, y)) return TopAt(*child, x, y);
  }
  return &element;
}

bool IsInside(const TNativeControl* element, const TNativeControl& ancestor) {
  for (; element != nullptr; element = element->Parent()) {
    if (element == &ancestor) return true;
  }
  return false;
}

}  // namespace

bool CanBeSeen(const TNativeControl& element) {
  if (!element.Showing() || !element.EnabledAll()) return false;
  const int x = element.WindowLeft() + element.Width() / 2;
  const int y = element.WindowTop() + element.Height() / 2;
  // A child lying over the centre still counts as the element itself, because IsInside climbs from
  // the hit through its parents.
  return IsInside(TopAt(RootOf(element), x, y), element);
}

bool MoveFocus(bool next) {
  TNativeControl* focused = TNativeControl::Find(vd_focused());
  // With nothing of ours focused, the search covers the main window and has no starting control.
  const TNativeControl* window = focused != nullptr ? &RootOf(*focused) : TNativeControl::Window();
  if (window == nullptr) return false;
  const auto mayTake = [](const TControl& control) {
    return control.Native().TabStop() && CanBeSeen(control.Native());
  };
  TControl* target =
      NextTabStop(window->Owner(), focused != nullptr ? &focused->Owner() : nullptr, next, mayTake);
  if (target == nullptr) return false;
  vd_focus(target->Native().Handle());
  return true;
}

void KeepFocusWhereItCanBeSeen() {
  const TNativeControl* focused = TNativeControl::Find(vd_focused());
  if (focused != nullptr && !CanBeSeen(*focused)) MoveFocus(true);
}

// The page keeps no order of its own: Tab is the program's.
void ShowTabOrder(const std::vector<TControl*>&) {}

}  // namespace ui
