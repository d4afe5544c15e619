#include "platform/ui/scroll_bar.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "native_control.h"

namespace ui {

namespace {

constexpr int kWheelNotch = 120;  // angle delta of one notch of a mouse wheel

}  // namespace

class TScrollBar::Peer : public TQtPeer<QScrollBar> {
 public:
  Peer(TScrollBar& owner, TControl* parent) : TQtPeer(owner, parent), owner_(owner) {}

 private:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
      case Qt::Key_PageDown:
        owner_.SetPosition(owner_.Position() + 1);
        break;
      case Qt::Key_Left:
      case Qt::Key_Up:
      case Qt::Key_PageUp:
        owner_.SetPosition(owner_.Position() - 1);
        break;
      case Qt::Key_Home:
        owner_.SetPosition(owner_.Min());
        break;
      case Qt::Key_End:
        owner_.SetPosition(owner_.Max());
        break;
      default:
        event->ignore();
        return;
    }
    event->accept();
  }

  void wheelEvent(QWheelEvent* event) override {
    // Turning the wheel towards the user (or to the right) moves towards Max.
    const QPoint delta = event->angleDelta();
    wheelRemainder_ += delta.x() - delta.y();
    while (wheelRemainder_ >= kWheelNotch) {
      wheelRemainder_ -= kWheelNotch;
      owner_.SetPosition(owner_.Position() + 1);
    }
    while (wheelRemainder_ <= -kWheelNotch) {
      wheelRemainder_ += kWheelNotch;
      owner_.SetPosition(owner_.Position() - 1);
    }
    event->accept();
  }

  TScrollBar& owner_;
  int wheelRemainder_ = 0;  // angle delta not yet worth a whole step
};

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setOrientation(Qt::Horizontal);
  peer_.setGeometry(left, top, width, height);
  peer_.setRange(min, max);
  peer_.setSingleStep(1);
  peer_.setPageStep(1);
  peer_.setValue(position);
  peer_.setFocusPolicy(Qt::StrongFocus);
  QObject::connect(&peer_, &QScrollBar::valueChanged, &peer_, [this] {
    if (OnChange) OnChange();
  });
}

int TScrollBar::Min() const { return peer_.minimum(); }
int TScrollBar::Max() const { return peer_.maximum(); }
int TScrollBar::Position() const { return peer_.value(); }
void TScrollBar::SetPosition(int position) { peer_.setValue(position); }

}  // namespace ui
