#include "bitmap.h"

#include <QPainter>
#include <algorithm>

namespace ui {

namespace {

QImage WhiteImage(int width, int height) {
  QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      image_(WhiteImage(width_, height_)),
      canvas_(image_) {}

void TBitmap::SetWidth(int width) { Resize(width, Height()); }

void TBitmap::SetHeight(int height) { Resize(Width(), height); }

void TBitmap::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  QImage resized = WhiteImage(width_, height_);
  if (!image_.isNull() && !resized.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);  // the canvas keeps pointing at image_
}

}  // namespace ui
