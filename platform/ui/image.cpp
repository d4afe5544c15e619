#include "image.h"

#include <QPainter>

#include "accessibility.h"
#include "qt/qt_pixels.h"

namespace ui {

TImage::TImage(TControl* parent, int left, int top, int width, int height)
    : QWidget(WidgetOf(parent)), TControl(*this, parent, TControlKind::Graphic) {
  setGeometry(left, top, width, height);
  SetAccessibleRole(*this, QAccessible::Graphic);
}

void TImage::SetPicture(const TPixels& picture) {
  picture_ = picture;
  update();
}

void TImage::SetPicture(const QImage& picture) { SetPicture(ToPixels(picture)); }

void TImage::SetVisible(bool visible) {
  visible_ = visible;
  if (!liesOnSurface_) QWidget::setVisible(visible);
}

void TImage::LieOnSurface() {
  liesOnSurface_ = true;
  QWidget::setVisible(false);
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // On a screen scaled by a whole factor each pixel becomes a square of pixels, never a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, WrappedImage(picture_));
}

}  // namespace ui
