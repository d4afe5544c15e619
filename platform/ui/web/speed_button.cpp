/*
 * A button showing a picture, pressed by a click or Space. The peer turns either into the owner's
 * Click, which runs the handler if one is set.
 */
#include "platform/ui/speed_button.h"

#include "canvas_pixels.h"
#include "native_control.h"

namespace ui {

class TSpeedButton::Peer : public TNativeControl {
 public:
  Peer(TSpeedButton& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_SPEED_BUTTON, left, top, width, height), owner_(owner) {}

  bool OnEvent(const TPageEvent& event) override {
    if (!IsPress(event, {TKey::Space})) return false;
    // A disabled button does nothing but still reports the press as handled.
    if (EnabledAll()) owner_.Click();
    return true;
  }

  TPixels glyph;

 private:
  TSpeedButton& owner_;
};

TSpeedButton::TSpeedButton(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), peer_(static_cast<Peer&>(Native())) {}

void TSpeedButton::SetGlyph(const TPixels& glyph) {
  // The peer's own glyph is the one shown, so the picture on display belongs to the button and not
  // to the caller.
  peer_.glyph = glyph;
  ShowPicture(peer_.Handle(), peer_.glyph);
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace ui
