#pragma once

#include "canvas.h"
#include "pixels.h"

namespace ui {

// An off-screen colour picture with a canvas of its own; white when created or enlarged.
class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Change one dimension; what fits is kept, new pixels are white.
  void SetWidth(int width);
  void SetHeight(int height);

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  const TPixels& Image() const { return image_; }

 private:
  void Resize(int width, int height);

  int width_ = 0;  // kept apart: a picture with one side 0 has no size at all
  int height_ = 0;
  TPixels image_;
  TCanvas canvas_;
};

}  // namespace ui
