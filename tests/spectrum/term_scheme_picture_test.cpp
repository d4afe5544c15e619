// The term scheme's picture: the same pixels in every edition (text from the desktop's engine or
// from the strike), recorded as a digest.
#include "spectrum/term_scheme_picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "digest.h"
#include "platform/ui/canvas.h"

namespace spectrum {
namespace {

// The window's bold font on the plots' white background.
ui::TPixels Picture(const std::vector<LevelBracket>& log) {
  ui::TPixels pixels(kPictureWidth, kPictureHeight);
  ui::TCanvas canvas(pixels);
  canvas.Font = ui::TFont{"MS Sans Serif", -13, true, ui::clBlack};
  DrawTermScheme(canvas, log, ',');
  return pixels;
}

std::string DigestOf(const ui::TPixels& pixels) {
  Digest digest;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) digest.AddInteger(pixels.Row(y)[x]);
  }
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(digest.Value()));
  return text;
}

const std::vector<LevelBracket> kSomeLevels = {
    {1, 0, -136109843, -136109842}, {2, 0, -34036958, -34036957}, {2, 1, -34036961, -34036960},
    {3, 0, -15200000, -15100000},   {3, 2, -15125569, -15125568}, {4, 3, -8600000, -8500000},
    {5, 4, -6000000, -5000000},
};

TEST(TermSchemePictureTest, TheSamePixelsInEveryEdition) {
  EXPECT_EQ(DigestOf(Picture({})), "0xc5298b1db03b6031");
  EXPECT_EQ(DigestOf(Picture(kSomeLevels)), "0xe109b89f1cfa1afc");
}

TEST(TermSchemePictureTest, AWideBracketIsABandANarrowOneALine) {
  const ui::TPixels narrow = Picture({{5, 4, -5439812, -5439811}});
  const ui::TPixels wide = Picture({{5, 4, -6000000, -5000000}});
  int bandPixels = 0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) bandPixels += narrow.Row(y)[x] != wide.Row(y)[x];
  }
  EXPECT_GT(bandPixels, 46 * 10);
}

TEST(TermSchemePictureTest, LightColoursFromVioletToRed) {
  EXPECT_EQ(LightColour(300), LightColour(800));  // grey outside the visible
  EXPECT_EQ(LightColour(656), ui::RGB(255, 0, 0));
  EXPECT_EQ(LightColour(530), ui::RGB(72, 255, 0));
  EXPECT_GT(ui::BlueOf(LightColour(434)), 200);
}

}  // namespace
}  // namespace spectrum
