#pragma once

#include <string_view>

#include "color.h"
#include "font.h"
#include "pixels.h"

namespace ui {

// How a canvas draws and measures text. Each platform links one implementation: the desktop draws
// with its text engine, the others from the text strike, which gives the same pixels.

// The text in the font's colour on an opaque box of `boxColor` (as wide as CanvasTextWidth and as
// high as CanvasTextHeight), its top-left corner at (x, y); clipped to the picture.
void DrawCanvasText(TPixels& pixels, int x, int y, const TFont& font, TColor boxColor, std::string_view text);
int CanvasTextWidth(const TFont& font, std::string_view text);
int CanvasTextHeight(const TFont& font);

}  // namespace ui
