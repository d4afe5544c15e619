/*
 * Supplies the platform's half of the controls without any window: state lives in plain fields of
 * a native object, and what would be drawn becomes a line of text. Each control's constructor
 * makes its peer, hands it to TControl and keeps a view of the same object. The shared rules
 * report changes through that view, which rewrites the text the tests read with stub::Shown. The
 * keyboard focus is one pointer shared by all controls.
 */
#include "stub_backend.h"

#include "platform/ui/check_box.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"

namespace ui {

namespace {

// Returns the pointer by reference, so callers both read and set the focus through it. It outlives
// each test, which is why DestroyNative has to clear it.
TControl*& FocusedControl() {
  static TControl* focused = nullptr;
  return focused;
}

class TCheckedPeer : public TNativeControl, public TCheckedView {
 public:
  using TNativeControl::TNativeControl;
  void ShowChecked(bool checked) override { shown = checked ? "checked" : "unchecked"; }
};

class TRangePeer : public TNativeControl, public TRangeView {
 public:
  using TNativeControl::TNativeControl;
  void ShowRange(int min, int max, int position) override {
    shown = std::to_string(min) + ".." + std::to_string(max) + " at " + std::to_string(position);
  }
};

}  // namespace

// The controls lying in this one go with it.
void TControl::DestroyNative() {
  while (!children_.empty()) delete children_.back();
  // Otherwise stub::Focused() would go on returning a deleted control, even in the next test.
  if (FocusedControl() == this) FocusedControl() = nullptr;
  delete native_;
  native_ = nullptr;
}

void TControl::SetName(const std::string& name) { name_ = name; }
int TControl::Left() const { return native_->left; }
int TControl::Top() const { return native_->top; }
int TControl::Width() const { return native_->width; }
int TControl::Height() const { return native_->height; }
bool TControl::Visible() const { return native_->visible; }
void TControl::SetVisible(bool visible) { native_->visible = visible; }
// Walks up the parents: a control inside a hidden one does not show, though its own Visible()
// stays true.
bool TControl::Showing() const { return Visible() && (Parent() == nullptr || Parent()->Showing()); }
bool TControl::Enabled() const { return native_->enabled; }
void TControl::SetEnabled(bool enabled) { native_->enabled = enabled; }
bool TControl::Focused() const { return FocusedControl() == this; }
// Takes the focus without asking whether the control is visible or enabled; that is for the rules
// to decide.
void TControl::SetFocus() { FocusedControl() = this; }
void TControl::SetFont(const TFont&) {}
void ShowTabOrder(const std::vector<TControl*>&) {}  // the stub keeps no order of its own

// TControl is built first, so Native() already refers to the new peer when view_ is set. Both name
// one object, which DestroyNative deletes, so view_ must not be used after that.
TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new TCheckedPeer(left, top, width, height), parent),
      view_(static_cast<TCheckedPeer&>(Native())),
      caption_(caption) {
  view_.ShowChecked(false);
}

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : TControl(*new TCheckedPeer(left, top, width, height), parent),
      view_(static_cast<TCheckedPeer&>(Native())),
      caption_(caption) {
  view_.ShowChecked(false);
}

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : TControl(*new TRangePeer(left, top, width, height), parent), view_(static_cast<TRangePeer&>(Native())) {
  // Goes through the shared rule, so the first text shown is already limited: 5, 150 and 400 give
  // "5..150 at 150".
  SetRange(min, max, position);
}

}  // namespace ui

namespace stub {

ui::TControl* Focused() { return ui::FocusedControl(); }

const std::string& Shown(const ui::TControl& control) { return control.Native().shown; }

TBox::TBox(ui::TControl* parent, int left, int top, int width, int height)
    : TControl(*new ui::TNativeControl(left, top, width, height), parent) {}

}  // namespace stub
