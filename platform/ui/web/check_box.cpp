#include "platform/ui/check_box.h"

#include "native_control.h"

namespace ui {

class TCheckBox::Peer : public TNativeControl {
 public:
  Peer(TCheckBox& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_CHECK, left, top, width, height), owner_(owner) {}

  bool OnEvent(int type, int a, int, int c) override {
    if (type != VD_EV_CLICK && !(type == VD_EV_KEY_DOWN && c == 0 && a == VD_KEY_SPACE)) return false;
    if (EnabledAll()) owner_.SetChecked(!owner_.Checked());
    return true;
  }

  bool checked = false;

 private:
  TCheckBox& owner_;
};

TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  vd_set_text(peer_.Handle(), caption.c_str());
}

bool TCheckBox::Checked() const { return peer_.checked; }

void TCheckBox::SetChecked(bool checked) {
  if (checked == peer_.checked) return;
  peer_.checked = checked;
  vd_set_checked(peer_.Handle(), checked ? 1 : 0);
  if (OnClick) OnClick();
}

}  // namespace ui
