#include "platform/ui/paint_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>

#include "accessibility.h"
#include "key_translation.h"
#include "native_control.h"
#include "qt_pixels.h"

namespace ui {

class TPaintBox::Peer : public TQtPeer<QWidget> {
 public:
  Peer(TPaintBox& owner, TControl* parent) : TQtPeer(owner, parent, TControlKind::Graphic), owner_(owner) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // On a screen scaled by a whole factor each pixel becomes a square of pixels, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, WrappedImage(owner_.picture_));
    // The keyboard's focus, as the desktop shows it on a control: a dotted frame just inside the
    // edges, on the screen only; the picture stays as it is.
    if (hasFocus()) {
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<TKey> key = KeyOf(*event);
    if (key && owner_.OnKeyDown && owner_.OnKeyDown(*key, ShiftOf(*event))) return;
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    update();
    QWidget::focusInEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    // While a button is held the surface has the mouse and hears every move, wherever it goes.
    const bool captured = event->buttons() != Qt::NoButton;
    if (!captured && owner_.OverPicture(point.x(), point.y())) return;
    if (owner_.OnMouseMove) owner_.OnMouseMove(point.x(), point.y());
  }

  // The pointer's menu opens where the pointer is; a request from the keyboard is the panel's.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (event->reason() != QContextMenuEvent::Mouse || owner_.popupMenu_.Items().empty()) {
      event->ignore();
      return;
    }
    owner_.popupMenu_.Popup(event->globalPos().x(), event->globalPos().y());
  }

  TPaintBox& owner_;
};

TPaintBox::TPaintBox(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent), parent),
      peer_(static_cast<Peer&>(Native())),
      picture_(width, height),
      canvas_(picture_) {
  peer_.setGeometry(left, top, width, height);
  SetAccessibleRole(peer_, QAccessible::Chart);
  peer_.setMouseTracking(true);
  peer_.setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetOnChange([this] { Repaint(); });
  PaintBackground();
}

void TPaintBox::Repaint() { peer_.update(); }

}  // namespace ui
