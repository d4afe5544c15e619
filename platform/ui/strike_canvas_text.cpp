// Canvas text from the text strike, for the platforms without the desktop's text engine.
#include "canvas_text.h"
#include "glyph_strike.h"

namespace ui {

void DrawCanvasText(TPixels& pixels, int x, int y, const TFont& font, TColor boxColor, std::string_view text) {
  DrawStrikeText(pixels, x, y, StrikeFaceFor(font), text, font.Color, boxColor);
}

int CanvasTextWidth(const TFont& font, std::string_view text) { return StrikeTextWidth(StrikeFaceFor(font), text); }

int CanvasTextHeight(const TFont& font) { return StrikeFaceFor(font).LineHeight; }

}  // namespace ui
