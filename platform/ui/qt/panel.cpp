#include "platform/ui/panel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "accessibility.h"
#include "control_look.h"
#include "native_control.h"
#include "platform/ui/paint_box.h"

namespace ui {

class TPanel::Peer : public TQtPeer<QWidget> {
 public:
  Peer(TPanel& owner, TControl* parent, bool bevel) : TQtPeer(owner, parent), owner_(owner), bevel_(bevel) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(ToPixel(owner_.color_)));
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

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    if (childAt(point) == nullptr && owner_.OnMouseMove) owner_.OnMouseMove(point.x(), point.y());
  }

  // Key presses and context-menu requests that the focused control leaves pass on to its parents;
  // the panel opens its surface's menu for the two menu keys. Some window systems send a request
  // of their own after the menu key; it finds the menu showing already.
  void keyPressEvent(QKeyEvent* event) override {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && owner_.PopupSurfaceMenu()) return;
    QWidget::keyPressEvent(event);
  }

  // A right click opens a menu only over the surface itself (TPaintBox).
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (event->reason() != QContextMenuEvent::Keyboard || !owner_.PopupSurfaceMenu()) event->ignore();
  }

  TPanel& owner_;
  bool bevel_;
};

TPanel::TPanel(TControl* parent, int left, int top, int width, int height, TColor color, bool bevel)
    : TControl(*new Peer(*this, parent, bevel), parent), peer_(static_cast<Peer&>(Native())), color_(color) {
  peer_.setGeometry(left, top, width, height);
  SetAccessibleRole(peer_, QAccessible::Grouping);
  ApplyColor(peer_, color);
  peer_.setMouseTracking(true);
}

bool TPanel::PopupSurfaceMenu() {
  if (menuSurface_ == nullptr || menuSurface_->PopupMenu().Items().empty() || !menuSurface_->Showing()) {
    return false;
  }
  constexpr int kInset = 10;  // the menu's corner lies this far inside the surface's
  const QPoint corner = WidgetOf(*menuSurface_).mapToGlobal(QPoint(kInset, kInset));
  menuSurface_->PopupMenu().Popup(corner.x(), corner.y());
  return true;
}

}  // namespace ui
