// The four radius axes, pixel by pixel.
#include "plots/radius_axes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "pixels.h"
#include "plot_surfaces.h"

namespace plots {
namespace {

// 250 pixels make one nanometre, so a tick every 25 pixels marks 0.1 nm; the last one, at 825, is
// 3.3 nm.
const std::set<int> kNmTicks = [] {
  std::set<int> ticks;
  for (int x = 25; x <= 825; x += 25) ticks.insert(x);
  return ticks;
}();
const std::set<int> kBohrTicks = {66, 132, 198, 265, 331, 397, 463, 529, 595, 661, 728, 794};

// x is the left edge of the text, not the tick it belongs to.
struct Label {
  int x;
  std::string text;
};

// Describes one axis: the routine that draws it, the row of its line, and what must be found
// there. Labels and caption are placed relative to that row, so wave and distribution axes share
// their lists.
struct AxisCase {
  const char* name;
  void (*draw)(ui::TCanvas&);
  int row;
  std::set<int> ticks;
  std::vector<Label> labels;
  std::string caption;
};

std::vector<AxisCase> AxisCases() {
  // Each label starts 12 pixels left of its tick: "0,5" at 113 belongs to the tick at 125. The
  // texts hold a decimal comma and are valid only while that separator is set.
  const std::vector<Label> nm = {{113, "0,5"}, {238, "1,0"}, {363, "1,5"},
                                 {488, "2,0"}, {613, "2,5"}, {738, "3,0"}};
  std::vector<Label> bohr;
  // Labels start 10 pixels left of their ticks, from "5" at 56 to "60" at 784. The set is ordered,
  // so the i-th element is the i-th tick from the left.
  for (int i = 1; i <= 12; ++i)
    bohr.push_back({*std::next(kBohrTicks.begin(), i - 1) - 10, std::to_string(5 * i)});
  return {
      {"wave nm", DrawWaveAxisNm, 200, kNmTicks, nm, " r in nm"},
      {"wave Bohr", DrawWaveAxisBohr, 200, kBohrTicks, bohr, " r in a0"},
      {"distribution nm", DrawDistributionAxisNm, 280, kNmTicks, nm, " r in nm"},
      {"distribution Bohr", DrawDistributionAxisBohr, 280, kBohrTicks, bohr, " r in a0"},
  };
}

// A label as TextOut draws it alone on white: the picture its box must show on the axis.
ui::TPixels TextBox(const std::string& text) {
  ui::TBitmap alone(200, 40);
  ui::TCanvas& canvas = alone.Canvas();
  canvas.Font = SurfaceFont();
  // Must match the size the axes use, or neither the box nor its text would agree with the
  // picture.
  canvas.Font.SetSize(12);
  canvas.TextOut(0, 0, text);
  return Cropped(alone.Image(), 0, 0, canvas.TextWidth(text), canvas.TextHeight(text));
}

class RadiusAxisTest : public testing::Test {
 protected:
  // Set for each test of the fixture, because the expected nanometre labels are written with a
  // comma.
  ScopedDecimalSeparator comma{','};

  // An axis on a white plot whose canvas has the surface's state after Refresh.
  static ui::TPixels DrawAxis(const AxisCase& axis, ui::TBitmap& plot) {
    plot.Canvas().Font = SurfaceFont();
    // Grey brush and thick red pen are deliberately wrong for an axis. A routine that does not
    // choose its own would leave grey boxes or red lines and fail the pixel checks.
    plot.Canvas().Brush.Color = ui::RGB(64, 64, 64);
    plot.Canvas().Pen = {ui::clRed, 2, ui::TPenMode::pmCopy};
    axis.draw(plot.Canvas());
    return plot.Image();
  }
};

TEST_F(RadiusAxisTest, LinesAndTicksStandInTheirColumns) {
  for (const AxisCase& axis : AxisCases()) {
    ui::TBitmap plot(840, 310);
    const ui::TPixels picture = DrawAxis(axis, plot);
    const int y = axis.row;
    for (int x = 0; x < 840; ++x)
      ASSERT_EQ(ColorAt(picture, x, y), ui::clBlack) << axis.name << " axis " << x;
    for (int row = 0; row < 310; ++row)
      ASSERT_EQ(ColorAt(picture, 0, row), ui::clBlack) << axis.name << " edge";
    // Above the axis line the ticks reach 6 rows up; the labels start only below it.
    for (int row : {y - 7, y - 6, y - 1, y + 1, y + 3}) {
      std::set<int> black;
      // Starts at 1 because column 0 is black over the full height and is no tick.
      for (int x = 1; x < 840; ++x) {
        if (ColorAt(picture, x, row) == ui::clBlack) black.insert(x);
      }
      const std::set<int> expected = row == y - 7 ? std::set<int>{} : axis.ticks;
      EXPECT_EQ(black, expected) << axis.name << " row " << row;
    }
    // The pen comes to rest at the lower end of the rightmost tick, so that tick is the last line
    // drawn.
    EXPECT_EQ(plot.Canvas().PenPos(), (ui::TPoint{*axis.ticks.rbegin(), y + 6})) << axis.name;
  }
}

TEST_F(RadiusAxisTest, LabelsAndCaptionStandOnOpaqueBoxesAtTheirPlaces) {
  for (const AxisCase& axis : AxisCases()) {
    ui::TBitmap plot(840, 310);
    const ui::TPixels picture = DrawAxis(axis, plot);
    // Equal to the text drawn alone: the opaque box also covers the tick ends beneath it.
    for (const Label& label : axis.labels) {
      // Comparing the whole box, background included, also finds a wrong font, a transparent
      // background or a shift by one pixel.
      const ui::TPixels box = TextBox(label.text);
      EXPECT_EQ(Cropped(picture, label.x, axis.row + 4, box.Width(), box.Height()), box)
          << axis.name << " label " << label.text;
    }
    const ui::TPixels caption = TextBox(axis.caption);
    EXPECT_EQ(Cropped(picture, 760, axis.row - 25, caption.Width(), caption.Height()), caption) << axis.name;
  }
}

// Whoever draws next inherits this state: a thin black pen, a white brush and the bold 12-point
// font, instead of the red pen and grey brush set before.
TEST_F(RadiusAxisTest, LeavesTheCanvasReadyForTheCurve) {
  ui::TBitmap plot(840, 310);
  DrawAxis(AxisCases()[0], plot);
  const ui::TCanvas& canvas = plot.Canvas();
  EXPECT_EQ(canvas.Pen.Color, ui::clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, ui::clWhite);
  EXPECT_EQ(canvas.Font.Size(), 12);
  EXPECT_TRUE(canvas.Font.Bold);
}

TEST_F(RadiusAxisTest, DependsOnNothingButTheRoutine) {
  for (const AxisCase& axis : AxisCases()) {
    ui::TBitmap once(840, 310);
    ui::TBitmap twice(840, 310);
    DrawAxis(axis, once);
    DrawAxis(axis, twice);
    // DrawAxis resets font, brush and pen, so the second pass differs only in the picture and pen
    // position it finds. Neither may influence the result.
    DrawAxis(axis, twice);
    EXPECT_EQ(once.Image(), twice.Image()) << axis.name;
  }
}

TEST_F(RadiusAxisTest, NanometreLabelsUseTheLocaleSeparator) {
  // Overrides the fixture's comma for this test. The labels listed in AxisCases do not fit here,
  // so only its drawing routine is used.
  const ScopedDecimalSeparator point('.');
  ui::TBitmap plot(840, 310);
  const ui::TPixels picture = DrawAxis(AxisCases()[0], plot);
  const ui::TPixels box = TextBox("3.0");
  EXPECT_EQ(Cropped(picture, 738, 204, box.Width(), box.Height()), box);
  // Makes sure the two spellings look different; otherwise the match above would not show which
  // separator was drawn.
  EXPECT_NE(box, TextBox("3,0"));
}

TEST_F(RadiusAxisTest, ChosenUnitDrawsOnlyThatAxis) {
  ui::TBitmap nm(840, 310), bohr(840, 310), chosen(840, 310);
  DrawAxis(AxisCases()[2], nm);
  DrawAxis(AxisCases()[3], bohr);
  chosen.Canvas().Font = SurfaceFont();
  // Only the font is prepared here, unlike in DrawAxis, and the pictures must still be equal.
  DrawChosenRadiusAxis(chosen.Canvas(), {true, false}, 280);
  EXPECT_EQ(chosen.Image(), nm.Image());
  DrawChosenRadiusAxis(chosen.Canvas(), {false, true}, 280);
  // Choosing an axis does not clear the canvas, so switching units needs an empty plot first, as
  // the fresh bitmap below shows.
  EXPECT_NE(chosen.Image(), bohr.Image());  // drawn over the nm axis
  ui::TBitmap fresh(840, 310);
  fresh.Canvas().Font = SurfaceFont();
  DrawChosenRadiusAxis(fresh.Canvas(), {false, true}, 280);
  EXPECT_EQ(fresh.Image(), bohr.Image());
}

}  // namespace
}  // namespace plots
