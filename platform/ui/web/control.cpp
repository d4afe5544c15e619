/*
 * Keeps a tree of elements beside the page's own and turns calls on a TControl into state held
 * here plus a bridge call. Since position, visibility, enabling and font are stored, they are
 * answered without asking the page; only the focus is asked of it. Events take the opposite way:
 * velmorat_dom_event finds the element by its handle, offers it the event and then its parents a
 * key it leaves. A control and its element delete each other, with native_ telling which of them
 * went first.
 */
#include "platform/ui/control.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "clipboard_answer.h"
#include "covering.h"
#include "focus.h"
#include "language_ready.h"
#include "menu_choice.h"
#include "native_control.h"
#include "platform/rtl/cooperative_work.h"
#include "repaint.h"

namespace ui {

namespace {

// The living elements by handle: the constructor enters them and the destructor takes them out, so
// an event arriving late for a deleted element finds nothing.
std::unordered_map<int, TNativeControl*>& Elements() {
  static std::unordered_map<int, TNativeControl*> elements;
  return elements;
}

TNativeControl*& TheWindow() {
  static TNativeControl* window = nullptr;
  return window;
}

// Counts up from 1 without reusing a handle, so a late event cannot reach a newer element. 0 stays
// free to mean "no parent element" in vd_create.
int NextHandle() {
  static int handle = 0;
  return ++handle;
}

}  // namespace

TNativeControl::TNativeControl(TControl& owner, TControl* parent, VdKind kind, int left, int top, int width, int height)
    : owner_(owner),
      parent_(parent != nullptr ? &parent->Native() : nullptr),
      kind_(kind),
      handle_(NextHandle()),
      left_(left),
      top_(top),
      width_(width),
      height_(height),
      tabStop_(Windowed() && kind != VD_PANEL) {
  // The role the page gives the element itself: kept when the window names it.
  if (kind_ == VD_SCROLL_BAR) accessibleRole_ = "slider";
  Elements()[handle_] = this;
  // Under a parent without a page element the new one is created with parent handle 0. It still
  // joins that parent's children_, so visibility, enabling, font and position are worked out
  // through it.
  const int parentHandle = parent_ != nullptr && parent_->HasElement() ? parent_->handle_ : 0;
  if (HasElement()) vd_create(handle_, parentHandle, kind_, "", left, top, width, height);
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);  // back to front, in the order of creation
  } else {
    TheWindow() = this;
  }
  // Only the exception is sent: panels and controls that are not windowed start outside the Tab
  // order.
  if (HasElement() && !tabStop_) vd_set_tab_stop(handle_, 0);
  NoteCoveringChange();
}

// The element goes with the control, and so do the controls lying in it.
TNativeControl::~TNativeControl() {
  while (!children_.empty()) delete children_.back();
  // Leaving the parent's list is also what lets the loop in the parent's destructor end, as it
  // deletes the last child until the list is empty.
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  Elements().erase(handle_);
  if (TheWindow() == this) TheWindow() = nullptr;
  if (HasElement()) vd_destroy(handle_);
  NoteCoveringChange();
  // When the element goes first, for instance with its parent, it takes its control along. When
  // the control went first, DestroyNative has already cleared native_, the test fails and nothing
  // is deleted twice.
  if (TControl* owner = &owner_; owner->native_ == this) {
    owner->native_ = nullptr;
    delete owner;
  }
}

TNativeControl* TNativeControl::Window() { return TheWindow(); }

TNativeControl* TNativeControl::Find(int handle) {
  const auto found = Elements().find(handle);
  return found == Elements().end() ? nullptr : found->second;
}

void TNativeControl::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  NoteCoveringChange();
}

void TNativeControl::SetVisible(bool visible) {
  visible_ = visible;
  if (HasElement()) vd_set_visible(handle_, visible ? 1 : 0);
  // At once: the focus may move to an element this uncovers.
  NoteCoveringChange();
  UpdateCovered();
}

void TNativeControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (HasElement()) vd_set_enabled(handle_, enabled ? 1 : 0);
}

void TNativeControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  if (HasElement()) vd_set_tab_stop(handle_, tabStop ? 1 : 0);
}

// UpdateCovered passes the state of each child it looks at, changed or not; the comparison keeps
// unchanged ones from costing a call to the page.
void TNativeControl::SetCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  if (HasElement()) vd_set_covered(handle_, covered ? 1 : 0);
}

// Windowed children lie in front of all others, and within each group the newest is in front.
// Created as A (windowed), B (not windowed), C (windowed), they come out as C, A, B.
std::vector<TNativeControl*> TNativeControl::FrontToBack() const {
  std::vector<TNativeControl*> order;
  for (bool windowed : {true, false}) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
      if ((*child)->Windowed() == windowed) order.push_back(*child);
    }
  }
  return order;
}

// An element shows only if it and all its parents are visible. Being covered does not count here.
bool TNativeControl::Showing() const {
  for (const TNativeControl* element = this; element != nullptr; element = element->parent_) {
    if (!element->visible_) return false;
  }
  return true;
}

bool TNativeControl::EnabledAll() const {
  for (const TNativeControl* element = this; element != nullptr; element = element->parent_) {
    if (!element->enabled_) return false;
  }
  return true;
}

// The nearest font set on the way up to the window wins; without one it is a default TFont.
TFont TNativeControl::Font() const {
  for (const TNativeControl* element = this; element != nullptr; element = element->parent_) {
    if (element->font_) return *element->font_;
  }
  return TFont{};
}

// Adds up the offsets of the whole chain: 10 in a panel at 30 in a window at 0 gives 40.
int TNativeControl::WindowLeft() const { return left_ + (parent_ != nullptr ? parent_->WindowLeft() : 0); }

int TNativeControl::WindowTop() const { return top_ + (parent_ != nullptr ? parent_->WindowTop() : 0); }

bool TNativeControl::OnEvent(const TPageEvent&) { return false; }

void TNativeControl::SetAccessible(const std::string& role, const std::string& name, const std::string& description) {
  accessibleRole_ = role;
  accessibleName_ = name;
  accessibleDescription_ = description;
  if (HasElement()) vd_set_accessible(handle_, role.c_str(), name.c_str(), description.c_str());
}

// For a control that is deleted before its element.
void TControl::DestroyNative() {
  if (native_ == nullptr) return;
  TNativeControl* native = native_;
  native_ = nullptr;  // the element must not delete this control again
  delete native;
}

// Cuts the link without deleting: afterwards the element's destructor leaves this control alone,
// and DestroyNative does nothing.
void TControl::ReleaseNative() { native_ = nullptr; }

void TControl::SetName(const std::string& name) {
  name_ = name;
  if (native_->HasElement()) vd_set_name(native_->Handle(), name.c_str());
}

int TControl::Left() const { return native_->Left(); }
int TControl::Top() const { return native_->Top(); }
int TControl::Width() const { return native_->Width(); }
int TControl::Height() const { return native_->Height(); }

bool TControl::Visible() const { return native_->Visible(); }

void TControl::SetVisible(bool visible) {
  // Compares the control's own flag, not Showing(), so a control in a hidden parent can still be
  // switched.
  if (visible == Visible()) return;
  native_->SetVisible(visible);
  KeepFocusWhereItCanBeSeen();
}

// Unlike SetVisible, it passes every call on and leaves the focus where it is.
void TControl::SetPlatformVisible(bool visible) { native_->SetVisible(visible); }

bool TControl::Showing() const { return native_->Showing(); }

bool TControl::Enabled() const { return native_->Enabled(); }

void TControl::SetEnabled(bool enabled) {
  native_->SetEnabled(enabled);
  // Only disabling can leave the focus on a control that may not keep it.
  if (!enabled) KeepFocusWhereItCanBeSeen();
}

bool TControl::Focused() const { return vd_focused() == native_->Handle(); }

void TControl::SetFocus() { vd_focus(native_->Handle()); }

void TControl::SetTabStop(bool tabStop) { native_->SetTabStop(tabStop); }

void TControl::SetAccessibleName(const std::string& name) {
  // The bridge takes role, name and description together, so the two that stay are sent again from
  // the stored values.
  native_->SetAccessible(native_->AccessibleRole(), name, native_->AccessibleDescription());
}

void TControl::SetAccessibleDescription(const std::string& description) {
  native_->SetAccessible(native_->AccessibleRole(), native_->AccessibleName(), description);
}

void TControl::SetShownContent(const std::string& description) { SetAccessibleDescription(description); }

void TControl::SetFont(const TFont& font) {
  // Stored even without a page element, because children without a font of their own take this one
  // through Font().
  native_->SetOwnFont(font);
  if (!native_->HasElement()) return;
  // The page gets the height without its sign: -11 and 11 both go out as 11.
  vd_set_font(native_->Handle(), font.Name.c_str(), std::abs(font.Height), font.Bold ? 1 : 0,
              RgbOf(font.Color));
}

void TControl::SetCursor(TCursor cursor) {
  if (native_->HasElement()) vd_set_cursor(native_->Handle(), cursor == TCursor::crCross ? 1 : 0);
}

}  // namespace ui

// The page's events, handed to the element they belong to.
extern "C" EMSCRIPTEN_KEEPALIVE int velmorat_dom_event(int handle, int type, int a, int b, int c) {
  rtl::NoteAnswerBegins();
  // These three kinds of event belong to no element, so they are answered before the handle is
  // looked up. For the clipboard, a tells whether the content was written and b which content it
  // was.
  if (type == VD_EV_CLIPBOARD) {
    const auto content =
        b == VD_CLIPBOARD_TEXT ? ui::TClipboardContent::Text : ui::TClipboardContent::Picture;
    return ui::ClipboardAnswered(content, a != 0) ? 1 : 0;
  }
  if (type == VD_EV_MENU_CHOICE) return ui::MenuChosen(a, b) ? 1 : 0;
  if (type == VD_EV_LANGUAGE_READY) return ui::LanguageReady() ? 1 : 0;
  ui::TNativeControl* element = ui::TNativeControl::Find(handle);
  const std::optional<ui::TPageEvent> event = ui::DecodePageEvent(type, a, b, c);
  if (element == nullptr || !event) return 0;
  const auto* key = std::get_if<ui::TKeyDown>(&*event);
  // Tab is taken here before any element sees it: it moves the focus forwards, with Shift
  // backwards, and is always reported as handled.
  if (key != nullptr && key->key == ui::TKey::Tab) {
    ui::MoveFocus(!key->shift.Contains(ui::TShiftState::ssShift));
    ui::FlushRepaints();
    return 1;
  }
  bool handled = element->OnEvent(*event);
  // A key the control leaves passes on to the controls it lies in, as on the desktop (a panel's
  // menu keys). Nothing of an element is read once it has handled the key.
  if (!handled && key != nullptr) {
    for (ui::TNativeControl* parent = element->Parent(); parent != nullptr; parent = parent->Parent()) {
      if (parent->OnEvent(*event)) {
        handled = true;
        break;
      }
    }
  }
  // Pictures changed by the handlers are shown within the same answer, whether or not the event
  // was handled.
  ui::FlushRepaints();
  return handled ? 1 : 0;
}
