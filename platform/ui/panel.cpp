#include "panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "accessibility.h"
#include "control_look.h"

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

}  // namespace ui
