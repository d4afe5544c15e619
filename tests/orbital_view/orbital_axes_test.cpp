// The two inverting radius axes of the orbital view: tick spacing, tick pixels, labels.
#include "orbital/orbital_axes.h"

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <memory>
#include <vector>

#include "orbital_surfaces.h"
#include "pixels.h"

namespace orbital {
namespace {

// The first flag stands for nanometres and the second for Bohr radii. Both may be false, which
// gives an axis without ticks.
constexpr solver::RadiusUnitChoice kNm{true, false};
constexpr solver::RadiusUnitChoice kBohr{false, true};

struct Label {
  // Top left corner of the text as given to TextOut, so a label starts left of its tick: 396 for
  // the "1" at column 400.
  int x;
  int y;
  const char* text;
};

// Nothing fills the bitmap here: the white that ExpectAxisPicture looks for is that of a new
// TBitmap. Both pictures it compares need the same font, since labels are matched pixel by pixel.
std::unique_ptr<ui::TBitmap> WhiteView() {
  auto view = std::make_unique<ui::TBitmap>(640, 640);
  view->Canvas().Font = SurfaceFont();
  return view;
}

// The labels drawn alone on white, each on its white box.
std::unique_ptr<ui::TBitmap> LabelsAlone(const std::vector<Label>& labels) {
  auto alone = WhiteView();
  alone->Canvas().Brush.Color = ui::clWhite;
  for (const Label& label : labels) alone->Canvas().TextOut(label.x, label.y, label.text);
  return alone;
}

// Black exactly on `ink` outside the label boxes; inside them, the labels as drawn alone.
void ExpectAxisPicture(const ui::TBitmap& view, const PixelSet& ink, const std::vector<Label>& labels) {
  const auto alone = LabelsAlone(labels);
  std::vector<QRect> boxes;
  for (const Label& label : labels) {
    boxes.emplace_back(label.x, label.y, alone->Canvas().TextWidth(label.text),
                       alone->Canvas().TextHeight(label.text));
  }
  auto inLabel = [&](int x, int y) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const QRect& box) { return box.contains(x, y); });
  };
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 640; ++x) {
      const ui::TColor actual = ColorAt(view.Image(), x, y);
      if (inLabel(x, y)) {
        // A label's white box hides the ticks beneath it, so the ink set is not asked here.
        ASSERT_EQ(actual, ColorAt(alone->Image(), x, y)) << "label pixel " << x << "," << y;
      } else {
        ASSERT_EQ(actual, ink.count({x, y}) ? ui::clBlack : ui::clWhite) << x << "," << y;
      }
    }
  }
}

// Inverts the pixel in the expected set (a pixel covered twice shows unchanged).
void Invert(PixelSet& ink, int x, int y) {
  if (!ink.erase({x, y})) ink.emplace(x, y);
}

// Horizontal axis from the nucleus to the right edge, short ticks over rows 315 … 324 and long
// ones adding rows 310 … 314 and 325 … 329, as expected on white.
PixelSet HorizontalAxisInk(const std::vector<int>& ticks, const std::vector<int>& longTicks) {
  PixelSet ink;
  for (int x = 320; x <= 638; ++x) ink.emplace(x, 320);
  for (const int x : ticks) {
    // Row 320 lies within a short tick's rows, so the axis pixel under a tick turns white again.
    // Long ticks add only the rows outside 315 … 324 and must therefore be listed in `ticks` as
    // well.
    for (int y = 315; y <= 324; ++y) Invert(ink, x, y);
  }
  for (const int x : longTicks) {
    for (int y = 310; y <= 314; ++y) Invert(ink, x, y);
    for (int y = 325; y <= 329; ++y) Invert(ink, x, y);
  }
  return ink;
}

std::vector<int> Ticks(int first, int step, int last) {
  std::vector<int> ticks;
  for (int x = first; x <= last; x += step) ticks.push_back(x);
  return ticks;
}

TEST(OrbitalAxesTest, TickSpacingForEveryZoomAndUnit) {
  struct Case {
    double zoom;
    std::int32_t nm;
    std::int32_t bohr;
  };
  // Spacings are whole pixels and do not scale exactly: 83 at zoom 1 would be 8.3 at zoom 10, but
  // the step there is 8, which puts the tenth tick 80 pixels out.
  const Case cases[] = {{10, 8, 9}, {8, 10, 11}, {6, 14, 15}, {4, 21, 22}, {2, 42, 44}, {1, 83, 88}};
  for (const Case& c : cases) {
    EXPECT_EQ(NanometreTickSpacing(c.zoom), c.nm) << c.zoom;
    EXPECT_EQ(BohrTickSpacing(c.zoom), c.bohr) << c.zoom;
  }
}

TEST(OrbitalAxis1Test, ZoomTenInNanometresShowsAll39TicksAndThreeLabels) {
  auto view = WhiteView();
  DrawOrbitalAxis1(view->Canvas(), 10, kNm, false);
  // Ten steps of 8 pixels lead to the long tick at 320 + 80 = 400, labelled 1.
  ExpectAxisPicture(*view, HorizontalAxisInk(Ticks(328, 8, 632), {400, 480, 560}),
                    {{396, 330, "1"}, {476, 330, "2"}, {556, 330, "3"}, {614, 300, "nm"}});
  EXPECT_EQ(view->Canvas().Pen.Mode, ui::TPenMode::pmNotXor);
  EXPECT_EQ(view->Canvas().Brush.Color, ui::clWhite);
}

TEST(OrbitalAxis1Test, ZoomOneInNanometresShowsThreeTicksAndTheFirstTickLabel) {
  auto view = WhiteView();
  DrawOrbitalAxis1(view->Canvas(), 1, kNm, true);
  // The ticks stand at 320 + 83, 320 + 166 and 320 + 249. The tenth would be 830 pixels out, so no
  // long tick is in view and the first one carries a label with its own unit.
  ExpectAxisPicture(*view, HorizontalAxisInk({403, 486, 569}, {}), {{614, 300, "nm"}, {393, 330, "0,1nm"}});
}

TEST(OrbitalAxis1Test, BohrRadiiAtZoomTenTwoAndOne) {
  struct Case {
    double zoom;
    bool labelFirstTick;
    std::vector<int> ticks;
    std::vector<int> longTicks;
    std::vector<Label> labels;
  };
  // A tick stands for 2 a0, so the fifth is long and marks 10: at zoom 10 that is 320 + 5 · 9 =
  // 365. At zoom 1 it would be 320 + 5 · 88 = 760, outside the view, and so is its label at 752.
  // Ticks listed past column 639 do not affect the comparison.
  const Case cases[] = {
      {10,
       false,
       Ticks(329, 9, 671),
       {365, 410, 455, 500, 545, 590, 635},
       {{357, 330, "10"}, {614, 300, "a0"}}},
      {2,
       true,
       {364, 408, 452, 496, 540, 584, 628},
       {540},
       {{532, 330, "10"}, {614, 300, "a0"}, {361, 330, "2"}}},
      {1, true, {408, 496, 584}, {}, {{752, 330, "10"}, {614, 300, "a0"}, {405, 330, "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    auto view = WhiteView();
    DrawOrbitalAxis1(view->Canvas(), c.zoom, kBohr, c.labelFirstTick);
    ExpectAxisPicture(*view, HorizontalAxisInk(c.ticks, c.longTicks), c.labels);
  }
}

TEST(OrbitalAxis1Test, WithoutUnitOnlyTheLine) {
  auto view = WhiteView();
  // Even with the first tick's label asked for, no unit means no ticks and no text.
  DrawOrbitalAxis1(view->Canvas(), 10, {false, false}, true);
  ExpectAxisPicture(*view, HorizontalAxisInk({}, {}), {});
}

TEST(OrbitalAxis2Test, VerticalHalfAxisWithTicksAndNoText) {
  struct Case {
    double zoom;
    solver::RadiusUnitChoice unit;
    std::vector<int> ticks;  // rows
    std::vector<int> longTicks;
  };
  // Rows are counted upwards from the nucleus at 320, so the tick nearest to it comes last: 320 −
  // 83 = 237 at zoom 1. The long one at zoom 2 is 320 − 5 · 44 = 100.
  const Case cases[] = {
      {10, kNm, Ticks(8, 8, 312), {80, 160, 240}},
      {1, kNm, {71, 154, 237}, {}},
      {2, kBohr, {12, 56, 100, 144, 188, 232, 276}, {100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    auto view = WhiteView();
    DrawOrbitalAxis2(view->Canvas(), c.zoom, c.unit);
    PixelSet ink;
    for (int y = 3; y <= 320; ++y) ink.emplace(320, y);
    for (const int y : c.ticks) {
      for (int x = 315; x <= 324; ++x) Invert(ink, x, y);
    }
    for (const int y : c.longTicks) {
      for (int x = 310; x <= 314; ++x) Invert(ink, x, y);
      for (int x = 325; x <= 329; ++x) Invert(ink, x, y);
    }
    ExpectAxisPicture(*view, ink, {});
  }
}

TEST(OrbitalAxesTest, CrossingsAndTheCentreAreInvertedTwiceOnAnyRendering) {
  auto view = WhiteView();
  // On grey an inverting pen gives 255 − 100 = 155, and 100 again on the second pass. On white, a
  // single pass would look the same as plain black paint.
  FillRendering(*view, ui::RGB(100, 100, 100));
  DrawOrbitalAxis1(view->Canvas(), 10, kNm, false);
  DrawOrbitalAxis2(view->Canvas(), 10, kNm);
  const ui::TPixels& picture = view->Image();
  EXPECT_EQ(ColorAt(picture, 320, 320), ui::RGB(100, 100, 100));  // on both axis lines
  EXPECT_EQ(ColorAt(picture, 328, 320), ui::RGB(100, 100, 100));  // tick across axis 1
  EXPECT_EQ(ColorAt(picture, 320, 312), ui::RGB(100, 100, 100));  // tick across axis 2
  EXPECT_EQ(ColorAt(picture, 330, 320), ui::RGB(155, 155, 155));  // the inverted line
  EXPECT_EQ(ColorAt(picture, 320, 100), ui::RGB(155, 155, 155));
  EXPECT_EQ(ColorAt(picture, 328, 316), ui::RGB(155, 155, 155));  // a tick
  EXPECT_EQ(ColorAt(picture, 2, 2), ui::RGB(100, 100, 100));
}

}  // namespace
}  // namespace orbital
