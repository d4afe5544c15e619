#include "platform/ui/control.h"

#include "accessibility.h"
#include "control_look.h"
#include "keyboard_focus.h"
#include "native_control.h"

namespace ui {

namespace {

// Marks windowed controls, so that a graphic control can be placed behind all of them.
constexpr char kWindowedProperty[] = "velmorat.windowed";

// Puts a new graphic control in front of the graphic controls and behind the windowed ones
// already in its parent.
void PlaceBehindWindowedSiblings(QWidget& widget) {
  QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return;
  for (QObject* child : parent->children()) {  // back to front
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling != nullptr && sibling != &widget && sibling->property(kWindowedProperty).toBool()) {
      widget.stackUnder(sibling);
      return;
    }
  }
}

}  // namespace

TNativeControl::TNativeControl(QWidget& widget, TControl& owner, TControlKind kind) : widget_(widget), owner_(&owner) {
  if (kind == TControlKind::Windowed) {
    widget_.setProperty(kWindowedProperty, true);
  } else {
    PlaceBehindWindowedSiblings(widget_);
  }
}

// Qt's widget tree destroys the widget: the control goes with it.
TNativeControl::~TNativeControl() {
  if (owner_ == nullptr) return;
  TControl* owner = owner_;
  owner_ = nullptr;
  owner->native_ = nullptr;
  delete owner;
}

// The control is destroyed first: its widget goes with it, and Qt's tree forgets it.
void TControl::DestroyNative() {
  if (native_ == nullptr) return;
  TNativeControl* native = native_;
  native_ = nullptr;
  native->owner_ = nullptr;
  delete &native->Widget();
}

void TControl::ReleaseNative() {
  if (native_ != nullptr) native_->owner_ = nullptr;
  native_ = nullptr;
}

void TControl::SetName(const std::string& name) {
  name_ = name;
  WidgetOf(*this).setObjectName(QString::fromStdString(name));
}

int TControl::Left() const { return WidgetOf(*this).x(); }
int TControl::Top() const { return WidgetOf(*this).y(); }
int TControl::Width() const { return WidgetOf(*this).width(); }
int TControl::Height() const { return WidgetOf(*this).height(); }

bool TControl::Visible() const { return !WidgetOf(*this).isHidden(); }

void TControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  WidgetOf(*this).setVisible(visible);
  KeepFocusWhereItCanBeSeen(WidgetOf(*this));
}

void TControl::SetPlatformVisible(bool visible) { WidgetOf(*this).setVisible(visible); }

bool TControl::Showing() const { return WidgetOf(*this).isVisible(); }

bool TControl::Enabled() const { return WidgetOf(*this).isEnabled(); }

void TControl::SetEnabled(bool enabled) { WidgetOf(*this).setEnabled(enabled); }

bool TControl::Focused() const { return WidgetOf(*this).hasFocus(); }

void TControl::SetFocus() { WidgetOf(*this).setFocus(Qt::TabFocusReason); }

void TControl::SetTabStop(bool tabStop) { WidgetOf(*this).setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

void TControl::SetAccessibleName(const std::string& name) {
  WidgetOf(*this).setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  SetOwnDescription(WidgetOf(*this), QString::fromStdString(description));
}

void TControl::SetShownContent(const std::string& description) {
  QWidget& widget = WidgetOf(*this);
  const QString shown = QString::fromStdString(description);
  if (shown == widget.accessibleDescription()) return;
  SetOwnDescription(widget, shown);
  AnnounceValueChange(widget, shown);
}

void TControl::SetFont(const TFont& font) { ApplyFont(WidgetOf(*this), font); }

void TControl::SetCursor(TCursor cursor) {
  WidgetOf(*this).setCursor(cursor == TCursor::crCross ? Qt::CrossCursor : Qt::ArrowCursor);
}

}  // namespace ui
