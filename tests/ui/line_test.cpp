// The canvas's own line rasteriser: which pixels a line paints, in both pen modes and widths.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "pixels.h"
#include "platform/ui/canvas.h"

namespace {

using ui::TCanvas;
using ui::TPenMode;

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  PixelSet expected;
};

class LineTest : public testing::Test {
 protected:
  // Returns every black pixel of the image, not just those of this line, so a caller that draws
  // several lines must fill the image with white in between. It also relies on the pen being
  // black.
  PixelSet Draw(int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    return PixelsOf(image, ui::clBlack);
  }
  // Must stay above canvas, which is built on this image and draws into it.
  ui::TPixels image = WhitePixels(20, 20);
  TCanvas canvas{image};
};

// The minor coordinate is rounded to the nearest pixel. For the shallow line from (0,0) to (6,2),
// y is x / 3: 0.33 at x = 1 gives 0, 0.67 at x = 2 gives 1, and 1.67 at x = 5 gives 2. The steep
// line is the same with x and y exchanged.
TEST_F(LineTest, PaintsOnePixelPerMajorStepWithoutTheEndPoint) {
  const std::vector<LineCase> cases = {
      {"horizontal", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {"horizontal leftward", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {"vertical", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
      {"vertical upward", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
      {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", 4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}}},
      {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
      {"single step", 7, 7, 8, 7, {{7, 7}}},
      {"zero length", 7, 7, 7, 7, {}},
  };
  for (const LineCase& c : cases) {
    image.Fill(0xFFFFFFFFu);
    EXPECT_EQ(Draw(c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
    // The pen moves to the end point although that pixel is not painted, even when the line has no
    // length.
    EXPECT_EQ(canvas.PenPos(), (ui::TPoint{c.x1, c.y1})) << c.name;
  }
}

TEST_F(LineTest, PolylineJoinsWithoutGapsOrDoublePixels) {
  // In this mode a pixel painted twice turns white again, so a doubled corner shows up as missing,
  // just as a gap would. The corner (10,1) is left out by the first line and painted by the
  // second.
  canvas.Pen.Mode = TPenMode::pmNotXor;
  canvas.MoveTo(1, 1);
  canvas.LineTo(10, 1);
  canvas.LineTo(10, 8);
  canvas.LineTo(1, 8);
  canvas.LineTo(1, 1);
  // Each pixel of the closed ring inverted exactly once.
  PixelSet ring;
  for (int x = 1; x <= 10; ++x) ring.insert({{x, 1}, {x, 8}});
  for (int y = 1; y <= 8; ++y) ring.insert({{1, y}, {10, y}});
  EXPECT_EQ(PixelsOf(image, ui::clBlack), ring);
}

TEST_F(LineTest, ClippingKeepsExactlyThePixelsInsideTheImage) {
  // The same lines on an image large enough to hold them whole, shifted by (100, 100).
  ui::TPixels large = WhitePixels(260, 260);
  TCanvas whole(large);
  const std::vector<std::array<int, 4>> lines = {
      {-100, -37, 119, 60}, {15, -90, 3, 150}, {-5, 10, 40, 12}, {19, 19, 25, 90}, {-60, -60, -1, -1}};
  for (const auto& [x0, y0, x1, y1] : lines) {
    image.Fill(0xFFFFFFFFu);
    large.Fill(0xFFFFFFFFu);
    Draw(x0, y0, x1, y1);
    whole.MoveTo(x0 + 100, y0 + 100);
    whole.LineTo(x1 + 100, y1 + 100);
    PixelSet inside;
    for (const auto& [x, y] : PixelsOf(large, ui::clBlack)) {
      // Cuts out the window of the small image, 100 to 119 in both directions, and shifts it back.
      // For the last line, which ends at (-1,-1), the window stays empty.
      if (x >= 100 && x < 120 && y >= 100 && y < 120) inside.emplace(x - 100, y - 100);
    }
    EXPECT_EQ(PixelsOf(image, ui::clBlack), inside) << x0 << "," << y0 << " to " << x1 << "," << y1;
  }
}

TEST_F(LineTest, FarAwayEndPointsAreClippedWithoutWalkingTheLine) {
  // A line reaching two thousand million pixels down: only its first 20 rows are visited.
  const PixelSet painted = Draw(1, -543, 0, 2'000'000'000);
  EXPECT_EQ(painted.size(), 20u);
  for (const auto& [x, y] : painted) EXPECT_EQ(x, 1) << y;
  image.Fill(0xFFFFFFFFu);
  // The ends are 4,000,000,000 pixels apart, more than a 32-bit int can hold, so the differences
  // need a wider type. The whole line lies above the image and paints nothing.
  EXPECT_TRUE(Draw(-2'000'000'000, -2'000'000'000, 2'000'000'000, -2'000'000'000).empty());
}

TEST_F(LineTest, NotXorInvertsUnderABlackPenAndTwiceRestoresThePicture) {
  std::mt19937 random(7);
  // The image covers 0 to 19, so many of these lines start, end or pass outside it.
  std::uniform_int_distribution<int> coordinate(-10, 30);
  std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) image.Row(y)[x] = ui::ToPixel(colour(random));
  }
  const ui::TPixels original = image;
  canvas.Pen.Mode = TPenMode::pmNotXor;
  for (int width : {1, 2, 3}) {
    canvas.Pen.Width = width;
    for (int n = 0; n < 50; ++n) {
      const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random),
                y1 = coordinate(random);
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
      // The starting pixel can be predicted only if it is painted once: the line must have some
      // length, start inside the image and be one pixel wide, as the squares of a wider pen
      // overlap.
      if (width == 1 && (x0 != x1 || y0 != y1) && x0 >= 0 && x0 < 20 && y0 >= 0 && y0 < 20) {
        EXPECT_EQ(image.At(x0, y0) & 0xFFFFFF, ~original.At(x0, y0) & 0xFFFFFF);
      }
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
      // Stops the test at once, because a picture that was not restored would spoil all later
      // comparisons.
      ASSERT_EQ(image, original) << "width " << width << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
  }
}

TEST_F(LineTest, NotXorWithAColouredPenIsNotOfXor) {
  image.Row(3)[3] = ui::ToPixel(ui::RGB(0x12, 0x34, 0x56));
  canvas.Pen.Mode = TPenMode::pmNotXor;
  canvas.Pen.Color = ui::RGB(0xF0, 0x0F, 0xFF);
  canvas.MoveTo(3, 3);
  canvas.LineTo(4, 3);
  // For red, 0x12 ^ 0xF0 is 0xE2, and its inverse is 0x1D. For blue the pen has 0xFF, which leaves
  // the channel at 0x56.
  EXPECT_EQ(ColorAt(image, 3, 3), ui::RGB(~(0x12 ^ 0xF0), ~(0x34 ^ 0x0F), ~(0x56 ^ 0xFF)));
}

TEST_F(LineTest, WidthTwoPaintsTheSquareLeftOfAndAboveEachPixel) {
  canvas.Pen.Width = 2;
  EXPECT_EQ(Draw(5, 5, 6, 5), (PixelSet{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
  image.Fill(0xFFFFFFFFu);
  PixelSet band;
  // The line covers x from 2 to 5 in row 10. The squares add column 1 on the left and row 9 above.
  for (int x = 1; x <= 5; ++x) band.insert({{x, 9}, {x, 10}});
  EXPECT_EQ(Draw(2, 10, 6, 10), band);
  // Clipped at the top-left corner: only the parts of the squares inside remain.
  image.Fill(0xFFFFFFFFu);
  // The pixels (0,0) and (0,1) have squares reaching to column -1 and row -1, which are cut off.
  EXPECT_EQ(Draw(0, 0, 0, 2), (PixelSet{{0, 0}, {0, 1}}));
}

}  // namespace
