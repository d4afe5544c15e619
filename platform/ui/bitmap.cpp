/*
 * Keeps a picture's requested sides apart from its pixels and rebuilds the pixels on a resize,
 * keeping the top-left overlap.
 */
#include "bitmap.h"

#include <algorithm>
#include <utility>

namespace ui {

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), image_(width_, height_), canvas_(image_) {}

// Setting width 5 on a 0×0 bitmap is remembered in width_ until SetHeight supplies the other side.
void TBitmap::SetWidth(int width) { Resize(width, Height()); }

void TBitmap::SetHeight(int height) { Resize(Width(), height); }

void TBitmap::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  TPixels resized(width_, height_);
  const int keptWidth = std::min(resized.Width(), image_.Width());
  for (int y = 0; y < std::min(resized.Height(), image_.Height()); ++y) {
    std::copy_n(image_.Row(y), keptWidth, resized.Row(y));
  }
  image_ = std::move(resized);  // the canvas keeps pointing at image_
}

}  // namespace ui
