#include "scroll_bar.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace ui {

namespace {

constexpr int kWheelNotch = 120;  // angle delta of one notch of a mouse wheel

}  // namespace

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : QScrollBar(Qt::Horizontal, WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  setRange(min, max);
  setSingleStep(1);
  setPageStep(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      SetPosition(Position() + 1);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      SetPosition(Position() - 1);
      break;
    case Qt::Key_Home:
      SetPosition(Min());
      break;
    case Qt::Key_End:
      SetPosition(Max());
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

void TScrollBar::wheelEvent(QWheelEvent* event) {
  // Turning the wheel towards the user (or to the right) moves towards Max.
  const QPoint delta = event->angleDelta();
  wheelRemainder_ += delta.x() - delta.y();
  while (wheelRemainder_ >= kWheelNotch) {
    wheelRemainder_ -= kWheelNotch;
    SetPosition(Position() + 1);
  }
  while (wheelRemainder_ <= -kWheelNotch) {
    wheelRemainder_ += kWheelNotch;
    SetPosition(Position() - 1);
  }
  event->accept();
}

}  // namespace ui
