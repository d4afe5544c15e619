#pragma once

#include <QImage>
#include <set>
#include <utility>

#include "platform/ui/color.h"

// Small helpers for reading pictures in tests.

inline QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline ui::TColor ColorAt(const QImage& image, int x, int y) { return ui::FromPixel(image.pixel(x, y)); }

using PixelSet = std::set<std::pair<int, int>>;

// Every (x, y) of the picture that has the colour.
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
