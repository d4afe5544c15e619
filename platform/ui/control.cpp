#include "control.h"

#include "accessibility.h"
#include "control_look.h"
#include "keyboard_focus.h"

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

TControl::TControl(QWidget& widget, TControl* parent, TControlKind kind) : widget_(widget), parent_(parent) {
  if (kind == TControlKind::Windowed) {
    widget_.setProperty(kWindowedProperty, true);
  } else {
    PlaceBehindWindowedSiblings(widget_);
  }
}

void TControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  widget_.setVisible(visible);
  KeepFocusWhereItCanBeSeen(widget_);
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_.setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  widget_.setAccessibleDescription(QString::fromStdString(description));
}

void TControl::SetShownContent(const std::string& description) {
  const QString shown = QString::fromStdString(description);
  if (shown == widget_.accessibleDescription()) return;
  widget_.setAccessibleDescription(shown);
  AnnounceValueChange(widget_, shown);
}

void TControl::SetFont(const TFont& font) { ApplyFont(widget_, font); }

void TControl::SetCursor(TCursor cursor) {
  widget_.setCursor(cursor == TCursor::crCross ? Qt::CrossCursor : Qt::ArrowCursor);
}

}  // namespace ui
