#include "platform/ui/button.h"

#include "native_control.h"

namespace ui {

class TButton::Peer : public TNativeControl {
 public:
  Peer(TButton& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_BUTTON, left, top, width, height), owner_(owner) {}

  bool OnEvent(int type, int a, int, int c) override {
    const bool pressed = type == VD_EV_CLICK ||
                         (type == VD_EV_KEY_DOWN && c == 0 && (a == VD_KEY_SPACE || a == VD_KEY_ENTER));
    if (!pressed) return false;
    if (EnabledAll()) owner_.Click();
    return true;
  }

 private:
  TButton& owner_;
};

TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  vd_set_text(peer_.Handle(), caption.c_str());
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetFont(const TFont& font) { TControl::SetFont(font); }

}  // namespace ui
