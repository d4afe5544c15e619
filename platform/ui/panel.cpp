#include "panel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessibility.h"
#include "control_look.h"
#include "paint_box.h"

namespace ui {

TPanel::TPanel(TControl* parent, int left, int top, int width, int height, TColor color, bool bevel)
    : QWidget(WidgetOf(parent)), TControl(*this, parent), color_(color), bevel_(bevel) {
  setGeometry(left, top, width, height);
  SetAccessibleRole(*this, QAccessible::Grouping);
  ApplyColor(*this, color);
  setMouseTracking(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(ToPixel(color_)));
  if (!bevel_) return;
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.fillRect(0, 0, width(), 1, light);
  painter.fillRect(0, 0, 1, height(), light);
  painter.fillRect(0, bottom, width(), 1, shadow);
  painter.fillRect(right, 0, 1, height(), shadow);
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (childAt(point) == nullptr && OnMouseMove) OnMouseMove(point.x(), point.y());
}

// Key presses and context-menu requests that the focused control leaves pass on to its parents;
// the panel opens its surface's menu for the two menu keys. Some window systems send a request of
// their own after the menu key; it finds the menu showing already.
void TPanel::keyPressEvent(QKeyEvent* event) {
  const bool menuKey = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey && PopupSurfaceMenu()) return;
  QWidget::keyPressEvent(event);
}

// A right click opens a menu only over the surface itself (TPaintBox).
void TPanel::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Keyboard || !PopupSurfaceMenu()) event->ignore();
}

bool TPanel::PopupSurfaceMenu() {
  if (menuSurface_ == nullptr || menuSurface_->PopupMenu().Items().empty() || !menuSurface_->Showing()) {
    return false;
  }
  constexpr int kInset = 10;  // the menu's corner lies this far inside the surface's
  const QPoint corner = menuSurface_->Widget().mapToGlobal(QPoint(kInset, kInset));
  menuSurface_->PopupMenu().Popup(corner.x(), corner.y());
  return true;
}

}  // namespace ui
