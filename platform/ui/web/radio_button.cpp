#include "platform/ui/radio_button.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "focus.h"
#include "native_control.h"

namespace ui {

class TRadioButton::Peer : public TNativeControl {
 public:
  Peer(TRadioButton& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_RADIO, left, top, width, height), owner_(owner) {}

  // The other radio buttons lying directly in the same parent.
  std::vector<TRadioButton*> Group() const {
    std::vector<TRadioButton*> group;
    if (Parent() == nullptr) return group;
    for (TNativeControl* sibling : Parent()->Children()) {
      if (sibling != this && sibling->Kind() == VD_RADIO) group.push_back(&static_cast<TRadioButton&>(sibling->Owner()));
    }
    return group;
  }

  bool OnEvent(int type, int a, int, int c) override {
    if (type == VD_EV_CLICK || (type == VD_EV_KEY_DOWN && c == 0 && a == VD_KEY_SPACE)) {
      if (EnabledAll()) owner_.SetChecked(true);
      return true;
    }
    if (type != VD_EV_KEY_DOWN || c != 0) return false;
    // The nearest button of the group in the arrow's direction, by the centres.
    int dx = 0;
    int dy = 0;
    switch (a) {
      case VD_KEY_LEFT:
        dx = -1;
        break;
      case VD_KEY_RIGHT:
        dx = 1;
        break;
      case VD_KEY_UP:
        dy = -1;
        break;
      case VD_KEY_DOWN:
        dy = 1;
        break;
      default:
        return false;
    }
    const int fromX = Left() + Width() / 2;
    const int fromY = Top() + Height() / 2;
    TRadioButton* nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (TRadioButton* other : Group()) {
      if (!other->Visible() || !other->Enabled()) continue;
      const int offsetX = other->Left() + other->Width() / 2 - fromX;
      const int offsetY = other->Top() + other->Height() / 2 - fromY;
      const int along = offsetX * dx + offsetY * dy;
      if (along <= 0) continue;
      const int distance = along + 2 * std::abs(offsetX * dy + offsetY * dx);
      if (distance < nearestDistance) {
        nearest = other;
        nearestDistance = distance;
      }
    }
    if (nearest != nullptr) {
      vd_focus(nearest->Native().Handle());
      nearest->SetChecked(true);
    }
    return true;
  }

  bool checked = false;

 private:
  TRadioButton& owner_;
};

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  vd_set_text(peer_.Handle(), caption.c_str());
}

bool TRadioButton::Checked() const { return peer_.checked; }

void TRadioButton::SetChecked(bool checked) {
  if (checked == peer_.checked) return;
  if (checked) {
    for (TRadioButton* other : peer_.Group()) {
      if (other->peer_.checked) {
        other->peer_.checked = false;
        vd_set_checked(other->peer_.Handle(), 0);
      }
    }
  }
  peer_.checked = checked;
  vd_set_checked(peer_.Handle(), checked ? 1 : 0);
  if (checked && OnClick) OnClick();
}

}  // namespace ui
