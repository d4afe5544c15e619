#include "platform/ui/image.h"

#include <QPainter>
#include <QWidget>

#include "accessibility.h"
#include "native_control.h"
#include "qt_pixels.h"

namespace ui {

class TImage::Peer : public TQtPeer<QWidget> {
 public:
  Peer(TImage& owner, TControl* parent) : TQtPeer(owner, parent, TControlKind::Graphic), owner_(owner) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // On a screen scaled by a whole factor each pixel becomes a square of pixels, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, WrappedImage(owner_.picture_));
  }

  TImage& owner_;
};

TImage::TImage(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setGeometry(left, top, width, height);
  SetAccessibleRole(peer_, QAccessible::Graphic);
}

void TImage::SetPicture(const TPixels& picture) {
  picture_ = picture;
  peer_.update();
}

}  // namespace ui
