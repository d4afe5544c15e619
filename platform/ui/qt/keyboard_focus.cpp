#include "keyboard_focus.h"

#include "native_control.h"
#include "platform/ui/focus_rules.h"

namespace ui {

namespace {

bool TakesTabFocus(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

constexpr const char* kClientAreaProperty = "velmoratClientArea";

// The control a widget belongs to: its own, else that of the nearest widget around it.
TControl* ControlOf(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const auto* native = dynamic_cast<const TNativeControl*>(widget)) return native->Owner();
  }
  return nullptr;
}

// The window's client area, whose controls Tab visits.
const TControl* FormOf(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->property(kClientAreaProperty).toBool()) return ControlOf(widget);
  }
  return nullptr;
}

// The client area `widget` lies in, else its window.
const QWidget& ClientAreaOf(const QWidget& widget) {
  for (const QWidget* area = widget.parentWidget(); area != nullptr; area = area->parentWidget()) {
    if (area->property(kClientAreaProperty).toBool()) return *area;
  }
  return *widget.window();
}

}  // namespace

void MarkAsClientArea(QWidget& clientArea) { clientArea.setProperty(kClientAreaProperty, true); }

bool CanBeSeen(const QWidget& widget) {
  if (!widget.isVisible() || !widget.isEnabled()) return false;
  // Looked up in the client area, not the window: a control scrolled out of the window's visible
  // part can still be reached, and then scrolls into view.
  const QWidget& area = ClientAreaOf(widget);
  const QWidget* top = area.childAt(widget.mapTo(&area, widget.rect().center()));
  return top == &widget || widget.isAncestorOf(top);
}

bool MoveFocus(QWidget& window, bool next) {
  const TControl* form = FormOf(window);
  if (form == nullptr) return false;
  const auto mayTake = [](const TControl& control) {
    const QWidget& widget = WidgetOf(control);
    return TakesTabFocus(widget) && CanBeSeen(widget);
  };
  TControl* target = NextTabStop(*form, ControlOf(window.focusWidget()), next, mayTake);
  if (target == nullptr) return false;
  WidgetOf(*target).setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void KeepFocusWhereItCanBeSeen(QWidget& changed) {
  QWidget* window = changed.window();
  if (!window->isVisible()) return;
  QWidget* focus = window->focusWidget();
  if (focus == nullptr || CanBeSeen(*focus)) return;
  if (!MoveFocus(*window, true)) focus->clearFocus();
}

// Qt gives the focus of a newly active window by its own chain: it follows the program's order.
void ShowTabOrder(const std::vector<TControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(&WidgetOf(*order[i - 1]), &WidgetOf(*order[i]));
}

}  // namespace ui
