/*
 * Carries pictures between TPixels and QImage, either by sharing the memory or by copying it row
 * by row at four bytes a pixel.
 */
#include "qt_pixels.h"

#include <cstring>

namespace ui {

QImage WrappedImage(TPixels& pixels) {
  return QImage(reinterpret_cast<uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                static_cast<qsizetype>(pixels.Width()) * 4, QImage::Format_RGB32);
}

QImage ToQImage(const TPixels& pixels) {
  QImage image(pixels.Width(), pixels.Height(), QImage::Format_RGB32);
  for (int y = 0; y < pixels.Height(); ++y) {
    std::memcpy(image.scanLine(y), pixels.Row(y), static_cast<std::size_t>(pixels.Width()) * 4);
  }
  return image;
}

TPixels ToPixels(const QImage& image) {
  // Converted first, so that each row holds four bytes a pixel whatever the source format was; the
  // copy below relies on it.
  const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  TPixels pixels(opaque.width(), opaque.height());
  for (int y = 0; y < pixels.Height(); ++y) {
    std::memcpy(pixels.Row(y), opaque.constScanLine(y), static_cast<std::size_t>(pixels.Width()) * 4);
  }
  return pixels;
}

}  // namespace ui
