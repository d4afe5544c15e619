#include "covering.h"

#include <cstddef>
#include <vector>

#include "native_control.h"

namespace ui {

namespace {

bool changed = true;

bool Encloses(const TNativeControl& outer, const TNativeControl& inner) {
  return outer.Left() <= inner.Left() && outer.Top() <= inner.Top() &&
         inner.Left() + inner.Width() <= outer.Left() + outer.Width() &&
         inner.Top() + inner.Height() <= outer.Top() + outer.Height();
}

// Panels are opaque: they fill themselves with their colour.
bool HidesWhatLiesBehind(const TNativeControl& element) { return element.Kind() == VD_PANEL && element.Visible(); }

void UpdateChildren(TNativeControl& parent) {
  const std::vector<TNativeControl*> order = parent.FrontToBack();
  for (std::size_t at = 0; at < order.size(); ++at) {
    TNativeControl& child = *order[at];
    bool covered = false;
    for (std::size_t front = 0; front < at && !covered; ++front) {
      covered = HidesWhatLiesBehind(*order[front]) && Encloses(*order[front], child);
    }
    child.SetCovered(covered);
    // What lies in a covered element is not drawn with it; it is looked at once that shows again.
    if (!covered) UpdateChildren(child);
  }
}

}  // namespace

void NoteCoveringChange() { changed = true; }

void UpdateCovered() {
  if (!changed) return;
  changed = false;
  if (TNativeControl* window = TNativeControl::Window()) UpdateChildren(*window);
}

}  // namespace ui
