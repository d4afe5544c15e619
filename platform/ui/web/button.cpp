/*
 * Shows a push button as an element of the page. Presses come in through the peer's OnEvent and
 * end in Click, while the caption goes out through ShowCaption, which fits it to the button's
 * width and font, so a new caption or font sends the text again.
 */
#include "platform/ui/button.h"

#include "native_control.h"
#include "platform/ui/canvas_text.h"
#include "platform/ui/caption_lines.h"

namespace ui {

class TButton::Peer : public TNativeControl {
 public:
  Peer(TButton& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_BUTTON, left, top, width, height), owner_(owner) {}

  bool OnEvent(const TPageEvent& event) override {
    if (!IsPress(event, {TKey::Space, TKey::Enter})) return false;
    // A press on a disabled button, or on one lying in a disabled parent, does nothing but still
    // counts as handled, so a key is not offered to the parents.
    if (EnabledAll()) owner_.Click();
    return true;
  }

 private:
  TButton& owner_;
};

namespace {

void ShowCaption(int handle, const std::string& caption, int width, const TFont& font) {
  const auto measure = [&font](const std::string& line) { return CanvasTextWidth(font, line); };
  vd_set_text(handle, ButtonCaption(caption, width, measure).c_str());
}

}  // namespace

// The peer is made before the button's own members exist, so its constructor may only keep the
// reference to the owner.
TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  ShowCaption(peer_.Handle(), caption_, width, peer_.Font());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  ShowCaption(peer_.Handle(), caption_, peer_.Width(), peer_.Font());
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetFont(const TFont& font) {
  TControl::SetFont(font);
  ShowCaption(peer_.Handle(), caption_, peer_.Width(), font);
}

}  // namespace ui
