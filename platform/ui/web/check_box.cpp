/*
 * Shows a check box as an element of the page: a press asks the owner for the opposite state, and
 * ShowChecked carries a state the other way, to the page.
 */
#include "platform/ui/check_box.h"

#include "native_control.h"

namespace ui {

class TCheckBox::Peer : public TNativeControl, public TCheckedView {
 public:
  Peer(TCheckBox& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_CHECK, left, top, width, height), owner_(owner) {}

  void ShowChecked(bool checked) override { vd_set_checked(Handle(), checked ? 1 : 0); }

  bool OnEvent(const TPageEvent& event) override {
    // Enter is not among the keys, so it stays unhandled here and is offered to the parents,
    // unlike on a button.
    if (!IsPress(event, {TKey::Space})) return false;
    if (EnabledAll()) owner_.SetChecked(!owner_.Checked());
    return true;
  }

 private:
  TCheckBox& owner_;
};

TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      view_(static_cast<Peer&>(Native())),
      caption_(caption) {
  // The peer exists once the base is constructed, so the text can be sent here.
  vd_set_text(Native().Handle(), caption.c_str());
}

void TCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  vd_set_text(Native().Handle(), caption.c_str());
}

}  // namespace ui
