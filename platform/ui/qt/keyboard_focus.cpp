#include "keyboard_focus.h"

#include "native_control.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/tab_order.h"

namespace ui {

namespace {

bool TakesTabFocus(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

bool PassedByTab(const QWidget& widget) {
  const auto* native = dynamic_cast<const TNativeControl*>(&widget);
  return native != nullptr && native->Owner() != nullptr && ui::PassedByTab(*native->Owner());
}

constexpr const char* kClientAreaProperty = "velmoratClientArea";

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
  QWidget* start = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QWidget* candidate = start;
  do {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (candidate->window() == &window && TakesTabFocus(*candidate) && !PassedByTab(*candidate) &&
        CanBeSeen(*candidate)) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (candidate != start);
  return false;
}

void KeepFocusWhereItCanBeSeen(QWidget& changed) {
  QWidget* window = changed.window();
  if (!window->isVisible()) return;
  QWidget* focus = window->focusWidget();
  if (focus == nullptr || CanBeSeen(*focus)) return;
  if (!MoveFocus(*window, true)) focus->clearFocus();
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  TControl* previous = nullptr;
  for (TControl* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(&WidgetOf(*previous), &WidgetOf(*control));
    previous = control;
  }
}

}  // namespace ui
