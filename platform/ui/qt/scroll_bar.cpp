#include "platform/ui/scroll_bar.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "key_translation.h"
#include "native_control.h"

namespace ui {

namespace {

constexpr int kWheelNotch = 120;  // angle delta of one notch of a mouse wheel

}  // namespace

class TScrollBar::Peer : public TQtPeer<QScrollBar>, public TRangeView {
 public:
  Peer(TScrollBar& owner, TControl* parent) : TQtPeer(owner, parent), owner_(owner) {}

  // Shown without valueChanged: that signal stands for the user's moves alone. The range is set
  // only when it changed, as setting it lays the bar out anew.
  void ShowRange(int min, int max, int position) override {
    const QSignalBlocker quiet(this);
    if (min != minimum() || max != maximum()) setRange(min, max);
    setValue(position);
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    const auto key = KeyOf(*event);
    if (key && owner_.KeyDown(*key, ShiftOf(*event))) {
      event->accept();
    } else {
      event->ignore();
    }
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
    : TControl(*new Peer(*this, parent), parent), view_(static_cast<Peer&>(Native())) {
  auto& peer = static_cast<Peer&>(Native());
  peer.setOrientation(Qt::Horizontal);
  peer.setGeometry(left, top, width, height);
  peer.setSingleStep(1);
  peer.setPageStep(1);
  peer.setFocusPolicy(Qt::StrongFocus);
  SetRange(min, max, position);
  // The thumb dragged, an arrow or the trough clicked.
  QObject::connect(&peer, &QScrollBar::valueChanged, &peer, [this](int value) { SetPosition(value); });
}

}  // namespace ui
