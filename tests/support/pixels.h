#pragma once

#include <QImage>
#include <ostream>
#include <set>
#include <utility>

#include "platform/ui/color.h"
#include "platform/ui/pixels.h"
#include "platform/ui/qt/qt_pixels.h"

// Small helpers for reading pictures in tests.

inline QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline ui::TPixels WhitePixels(int width, int height) { return ui::TPixels(width, height, 0xFFFFFFFFu); }

inline ui::TColor ColorAt(const QImage& image, int x, int y) { return ui::FromPixel(image.pixel(x, y)); }
inline ui::TColor ColorAt(const ui::TPixels& pixels, int x, int y) { return ui::FromPixel(pixels.At(x, y)); }

// The part of a picture from (x, y) on, width × height.
inline ui::TPixels Cropped(const ui::TPixels& pixels, int x, int y, int width, int height) {
  return ui::ToPixels(ui::ToQImage(pixels).copy(x, y, width, height));
}

using PixelSet = std::set<std::pair<int, int>>;

// Every (x, y) of the picture that has the colour.
inline PixelSet PixelsOf(const ui::TPixels& pixels, ui::TColor color) {
  PixelSet result;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (ColorAt(pixels, x, y) == color) result.emplace(x, y);
    }
  }
  return result;
}

inline PixelSet PixelsOf(const QImage& image, ui::TColor color) {
  PixelSet result;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (ColorAt(image, x, y) == color) result.emplace(x, y);
    }
  }
  return result;
}

// Every (x, y) of the picture that is not white.
inline PixelSet InkOf(const QImage& image) {
  PixelSet result;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (ColorAt(image, x, y) != ui::clWhite) result.emplace(x, y);
    }
  }
  return result;
}

inline PixelSet InkOf(const ui::TPixels& pixels) { return InkOf(ui::ToQImage(pixels)); }

namespace ui {
// How GoogleTest names a picture in a failure message.
inline void PrintTo(const TPixels& pixels, std::ostream* out) { *out << pixels.Width() << "x" << pixels.Height() << " picture"; }
}  // namespace ui
