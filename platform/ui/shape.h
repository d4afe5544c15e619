#pragma once

#include "color.h"
#include "rect.h"

namespace ui {

// A white rectangle with a 1-pixel border, lying in its parent at Bounds. The shapes of this
// program lie under paint boxes, which paint them as their background.
struct TShape {
  TRect Bounds;
  TColor PenColor = clBlack;
  TColor BrushColor = clWhite;
};

}  // namespace ui
