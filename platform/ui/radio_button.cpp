/*
 * Keeps at most one radio button checked among those sharing a parent, and moves the choice with
 * the arrow keys. Clicks, keys and the toolkit's own changes all end in SetChecked, which updates
 * the group, then the view, then calls OnClick.
 */
#include "radio_button.h"

#include <climits>
#include <cstdlib>

namespace ui {

std::vector<TRadioButton*> TRadioButton::Group() const {
  std::vector<TRadioButton*> group;
  if (Parent() == nullptr) return group;
  for (TControl* sibling : Parent()->Children()) {
    if (sibling != this && sibling->IsRadioButton()) group.push_back(static_cast<TRadioButton*>(sibling));
  }
  return group;
}

void TRadioButton::SetChecked(bool checked) {
  // Also ends the echo: showing a state makes the Qt button report it back here, so checked_ must
  // be set before ShowChecked is called.
  if (checked == checked_) return;
  if (checked) {
    // The others are unchecked first; their handlers do not run.
    for (TRadioButton* other : Group()) {
      if (other->checked_) {
        other->checked_ = false;
        other->view_.ShowChecked(false);
      }
    }
  }
  checked_ = checked;
  view_.ShowChecked(checked);
  if (checked && OnClick) OnClick();
}

bool TRadioButton::KeyDown(TKey key, TShiftState) {
  int dx = 0;
  int dy = 0;
  switch (key) {
    case TKey::Left:
      dx = -1;
      break;
    case TKey::Right:
      dx = 1;
      break;
    case TKey::Up:
      dy = -1;
      break;
    case TKey::Down:
      dy = 1;
      break;
    default:
      return false;
  }
  // The nearest button in the arrow's direction, by the centres; a step aside counts twice.
  const int fromX = Left() + Width() / 2;
  const int fromY = Top() + Height() / 2;
  TRadioButton* nearest = nullptr;
  int nearestDistance = INT_MAX;
  for (TRadioButton* other : Group()) {
    if (!other->Visible() || !other->Enabled()) continue;
    const int offsetX = other->Left() + other->Width() / 2 - fromX;
    const int offsetY = other->Top() + other->Height() / 2 - fromY;
    const int along = offsetX * dx + offsetY * dy;
    // Buttons behind or exactly level with this one are no candidates.
    if (along <= 0) continue;
    // For Right, a button 30 across and 10 down scores 30 + 2 * 10 = 50 and loses to one 45
    // straight across.
    const int distance = along + 2 * std::abs(offsetX * dy + offsetY * dx);
    if (distance < nearestDistance) {
      nearest = other;
      nearestDistance = distance;
    }
  }
  if (nearest != nullptr) {  // none at the end of the group
    nearest->SetFocus();
    nearest->SetChecked(true);
  }
  // An arrow counts as handled even without a neighbour, which keeps it from the toolkit's own key
  // handling.
  return true;
}

}  // namespace ui
