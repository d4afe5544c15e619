/*
 * Measures and draws text from stored glyph images, blending them into the pixels itself. Both
 * jobs turn the bytes into characters with StrikeCharacters and place them with PenPositions, so
 * the measured width is also the width of the box filled behind the text. Positions stay in 1/64
 * pixel until the last moment, which keeps rounding errors from adding up along a line.
 */
#include "glyph_strike.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

// The strike's character for each code point of UTF-8 text; bytes that are no valid UTF-8 count
// as one unknown character each.
std::vector<char> StrikeCharacters(std::string_view text) {
  std::vector<char> result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC0 && lead < 0xF8) length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A lone continuation byte (0x80 to 0xBF) fails here, as do 0xC0 and 0xC1, which could only
    // start overlong forms. The length test keeps the loop below from reading past the end.
    bool valid = lead < 0x80 || (lead >= 0xC2 && i + length <= text.size());
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    // Only the lead byte of a broken sequence is skipped, so what follows survives: the bytes C3
    // 41 give '?' and then 'A'.
    if (!valid) length = 1;
    const bool printable = length == 1 && lead >= static_cast<unsigned char>(kFirstStrikeCharacter) &&
                           lead <= static_cast<unsigned char>(kLastStrikeCharacter);
    result.push_back(printable ? static_cast<char>(lead) : '?');
    i += length;
  }
  return result;
}

// The index is not checked: `c` must lie in the strike's range, so pass only what StrikeCharacters
// returns.
const StrikeGlyph& GlyphOf(const StrikeFace& face, char c) { return face.Glyphs[c - kFirstStrikeCharacter]; }

int KerningOf(const StrikeFace& face, char first, char second) {
  for (const StrikeKerning& pair : face.Kerning) {
    if (pair.First == first && pair.Second == second) return pair.Adjustment;
  }
  return 0;
}

// Pen positions of every character in 1/64 px from the start of the line, and the line's end.
std::vector<long> PenPositions(const StrikeFace& face, const std::vector<char>& characters, long& end) {
  std::vector<long> positions;
  positions.reserve(characters.size());
  long pen = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Added before the position is stored, so the kerning moves this character and all that
    // follow.
    if (i > 0) pen += KerningOf(face, characters[i - 1], characters[i]);
    positions.push_back(pen);
    pen += GlyphOf(face, characters[i]).Advance;
  }
  end = pen;
  return positions;
}

// Rounds to the nearest pixel, halves up: 95 gives 127 >> 6 = 1, and 96 gives 128 >> 6 = 2.
int WholePixels(long sixtyFourths) { return static_cast<int>((sixtyFourths + 32) >> 6); }

// One channel of `text` laid over `below` with the coverage, each product rounded on its own.
unsigned Times(unsigned value, unsigned coverage) {
  const unsigned t = value * coverage;
  // Divides by 255 without a division: 255 * 255 = 65025, plus 254 and 128 is 65407, and >> 8
  // gives 255 again.
  return (t + (t >> 8) + 0x80) >> 8;
}

std::uint32_t Blend(std::uint32_t text, unsigned coverage, std::uint32_t below) {
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    // The sum cannot spill into the next channel: for a value of 255, Times returns the coverage
    // itself, so the two parts add up to 255 at most.
    const unsigned channel = Times((text >> shift) & 0xFF, coverage) + Times((below >> shift) & 0xFF, 255 - coverage);
    result |= static_cast<std::uint32_t>(channel) << shift;
  }
  return result;
}

void FillBox(TPixels& pixels, int left, int top, int width, int height, std::uint32_t color) {
  const int right = std::min(pixels.Width(), left + width);
  const int bottom = std::min(pixels.Height(), top + height);
  for (int y = std::max(0, top); y < bottom; ++y) {
    std::uint32_t* row = pixels.Row(y);
    for (int x = std::max(0, left); x < right; ++x) row[x] = color;
  }
}

void DrawGlyph(TPixels& pixels, int penColumn, int baseline, const StrikeGlyphImage& image, std::uint32_t color) {
  for (int row = 0; row < image.Height; ++row) {
    const int y = baseline + image.Top + row;
    if (y < 0 || y >= pixels.Height()) continue;
    std::uint32_t* line = pixels.Row(y);
    for (int column = 0; column < image.Width; ++column) {
      const int x = penColumn + image.Left + column;
      // Coverage is stored row by row, Width entries each, from 0 (leaves the pixel alone) to 255
      // (the text colour alone).
      const unsigned coverage = image.Coverage[row * image.Width + column];
      if (coverage == 0 || x < 0 || x >= pixels.Width()) continue;
      line[x] = Blend(color, coverage, line[x]);
    }
  }
}

}  // namespace

// An exact match needs weight, height and name. Failing that, the nearest height of the same
// weight wins whatever its name, the earlier face on a tie; with no face of that weight the first
// one serves, so the list must not be empty.
const StrikeFace& StrikeFaceFor(const TFont& font) {
  const std::span<const StrikeFace> faces = StrikeFaces();
  const StrikeFace* nearest = nullptr;
  for (const StrikeFace& face : faces) {
    if (face.Bold != font.Bold) continue;
    if (face.Height == font.Height && font.Name == face.Name) return face;
    if (!nearest || std::abs(face.Height - font.Height) < std::abs(nearest->Height - font.Height)) nearest = &face;
  }
  return nearest ? *nearest : faces.front();
}

int StrikeTextWidth(const StrikeFace& face, std::string_view text) {
  long end = 0;
  PenPositions(face, StrikeCharacters(text), end);
  return WholePixels(end);
}

void DrawStrikeText(TPixels& pixels, int x, int y, const StrikeFace& face, std::string_view text,
                    TColor textColor, TColor boxColor) {
  const std::vector<char> characters = StrikeCharacters(text);
  long end = 0;
  const std::vector<long> positions = PenPositions(face, characters, end);
  // Filled before the glyphs, because Blend mixes their edges with the colour already in the
  // pixels.
  FillBox(pixels, x, y, WholePixels(end), face.LineHeight, ToPixel(boxColor));
  const int baseline = y + face.Ascent;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The text engine puts each glyph at the quarter pixel nearest below its pen position plus 1/64.
    const long quarter = (static_cast<long>(x) * 64 + positions[i] + 1) >> 4;
    // The low two bits choose the image, the rest the column: x = 10 and position 47 give (640 +
    // 47 + 1) >> 4 = 43, which is column 10 and image 3.
    const int column = static_cast<int>(quarter >> 2);
    DrawGlyph(pixels, column, baseline, GlyphOf(face, characters[i]).Quarters[quarter & 3], ToPixel(textColor));
  }
}

}  // namespace ui
