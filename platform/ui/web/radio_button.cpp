/*
 * Joins a page radio element to the control's own checked state. A click or Space goes to the
 * owner's SetChecked, and the owner holds the peer as the view whose ShowChecked sets the page's
 * mark.
 */
#include "platform/ui/radio_button.h"

#include "native_control.h"

namespace ui {

class TRadioButton::Peer : public TNativeControl, public TCheckedView {
 public:
  Peer(TRadioButton& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_RADIO, left, top, width, height), owner_(owner) {}

  void ShowChecked(bool checked) override { vd_set_checked(Handle(), checked ? 1 : 0); }

  bool OnEvent(const TPageEvent& event) override {
    if (IsPress(event, {TKey::Space})) {
      // A press can only check the button, never uncheck it; a disabled one still counts the press
      // as handled.
      if (EnabledAll()) owner_.SetChecked(true);
      return true;
    }
    // A printable character carries no key by name, so it is reported as unhandled.
    const auto* key = std::get_if<TKeyDown>(&event);
    return key != nullptr && key->key && owner_.KeyDown(*key->key, key->shift);
  }

 private:
  TRadioButton& owner_;
};

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      view_(static_cast<Peer&>(Native())),
      caption_(caption) {
  vd_set_text(Native().Handle(), caption.c_str());
}

}  // namespace ui
