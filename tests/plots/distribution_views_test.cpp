// The radial-probability and density plots of the last solver run.
#include <gtest/gtest.h>

#include <algorithm>

#include "pixels.h"
#include "plot_surfaces.h"
#include "solver_run.h"

namespace plots {
namespace {

// A solved state for the given sliders and l.
std::unique_ptr<solver::SolverState> Solved(const solver::EnergySliders& sliders, int l) {
  auto state = FreshState();
  RunSolver(*state, sliders, l);
  return state;
}

// A state whose run left the same value in columns 0 … last.
std::unique_ptr<solver::SolverState> FlatRun(std::int32_t value, std::int32_t last) {
  // Only the arrays, the last column and the maximum are set, with no solver run, so a test knows
  // each height beforehand. Since last is included, last + 1 entries are filled; it must stay
  // below the array size.
  auto state = FreshState();
  std::fill_n(state->RadialProbColumns.begin(), last + 1, value);
  std::fill_n(state->DensityColumns.begin(), last + 1, value);
  state->LastColumn = last;
  // The maximum has to match the columns, because the radial plot scales by it. A test that
  // changes a column afterwards must set it again.
  state->RadialProbMax = value;
  return state;
}

// Returns the smallest y, as rows count downwards. An empty set gives 310, one past the last row
// of the plot, which would satisfy a check for "not above row 79". Callers that test a lower bound
// therefore make sure first that there are pixels.
int TopRow(const PixelSet& pixels) {
  int top = 310;
  for (const auto& [x, y] : pixels) top = std::min(top, y);
  return top;
}

// Runs the solver over maxima of very different origin and looks for the peak in the picture, 200
// rows above the axis at row 280.
TEST(RadialDistributionTest, TheMaximumStandsAtRow80WhateverTheMagnitude) {
  struct Case {
    const char* name;
    solver::EnergySliders sliders;
    int l;
    bool maximumInPlot;  // else it lies right of the plot, and the curve is highest at the edge
  };
  const Case cases[] = {
      {"default", {140, 0, 0, 0}, 0, true},
      {"near the 2s eigenvalue", {34, 1, 47, 0}, 0, true},
      {"saturated l=2", {15, 18, 0, 0}, 2, true},
      {"l=4", {5, 0, 0, 0}, 4, false},
      {"l=1 far from any eigenvalue", {90, 0, 0, 0}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = Solved(c.sliders, c.l);
    ASSERT_GT(state->RadialProbMax, 0);
    const auto* begin = state->RadialProbColumns.data();
    // Finds the first column that holds the maximum. If none does, the result is LastColumn + 1,
    // which the next assertion catches.
    const auto maxColumn =
        static_cast<int>(std::find(begin, begin + state->LastColumn + 1, state->RadialProbMax) - begin);
    ASSERT_LE(maxColumn, state->LastColumn);
    // Column c is drawn at x = c - 1, so column 0 falls off the left side and the last visible
    // column is kPlotWidth.
    ASSERT_EQ(maxColumn >= 1 && maxColumn <= kPlotWidth, c.maximumInPlot) << maxColumn;
    DistributionSurfaces surfaces;
    PlotRadialDistribution(*state, {true, false}, surfaces.view);
    const ui::TPixels& picture = surfaces.PaintBox3->Picture();
    const PixelSet red = PixelsOf(picture, ui::clRed);
    ASSERT_FALSE(red.empty());
    // The 2-pixel pen reaches one row above its points, no further.
    EXPECT_GE(TopRow(red), 79);
    if (c.maximumInPlot) {
      EXPECT_EQ(ColorAt(picture, maxColumn - 1, 80), ui::clRed);
    } else {
      // With the peak beyond the edge, the visible part is still rising there. Its highest pixel
      // must lie in the last two pixel columns, the width of the pen.
      const int top = TopRow(red);
      EXPECT_LT(top, 280);  // above the axis
      EXPECT_TRUE(std::any_of(red.begin(), red.end(),
                              [top](const auto& p) { return p.second == top && p.first >= kPlotWidth - 2; }));
    }
  }
}

// The height is 200·column/max. 5 of 8 gives 125, while 3 of 400 gives 1.5 and becomes 2, and 1 of
// 400 gives 0.5 and becomes 0. The entries near 2147483647 would overflow if the product were
// formed in 32 bits.
TEST(RadialDistributionTest, HeightsAreScaledToTheMaximumAndRounded) {
  struct Case {
    std::int32_t column, max;
    std::int64_t height;
  };
  for (const Case c :
       {Case{1000, 1000, 200}, Case{0, 1000, 0}, Case{5, 8, 125}, Case{3, 400, 2}, Case{1, 400, 0},
        Case{2147483647, 2147483647, 200}, Case{1073741824, 2147483647, 100}}) {
    EXPECT_EQ(RadialProbHeight(c.column, c.max), c.height) << c.column << "/" << c.max;
  }
  // 200·3/240 = 2.5: a half goes to the even neighbour.
  EXPECT_EQ(RadialProbHeight(3, 240), 2);
  // Here the even neighbour lies above, so halves are neither always cut off nor always rounded
  // up.
  EXPECT_EQ(RadialProbHeight(9, 240), 8);  // 7.5
}

TEST(RadialDistributionTest, EachColumnStandsOneToTheLeft) {
  auto state = FlatRun(0, 100);
  // A single spike on a zero curve: with the maximum also 10 it reaches the full 200 rows, and its
  // place shows the shift between column and pixel.
  state->RadialProbColumns[50] = 10;
  state->RadialProbMax = 10;
  DistributionSurfaces surfaces;
  PlotRadialDistribution(*state, {true, false}, surfaces.view);
  const PixelSet red = PixelsOf(surfaces.PaintBox3->Picture(), ui::clRed);
  EXPECT_TRUE(red.count({49, 80}));
  EXPECT_EQ(TopRow(red), 79);
  for (const auto& [x, y] : red) {
    // Rows 279 and 280 belong to the flat part of the curve. Above them only the spike's flanks
    // remain, running from x = 48 over 49 to 50, plus one pixel to the left for the pen.
    if (y < 279) {
      EXPECT_TRUE(x >= 47 && x <= 50) << x << "," << y;
    }
  }
}

// Scaling divides by the maximum, so zero needs its own answer: height 0 in each column. The curve
// then lies on axis row 280, and the pen also covers row 279.
TEST(RadialDistributionTest, AMaximumOfZeroDrawsAFlatCurve) {
  auto state = FlatRun(0, 300);
  DistributionSurfaces surfaces;
  PlotRadialDistribution(*state, {true, false}, surfaces.view);
  const PixelSet red = PixelsOf(surfaces.PaintBox3->Picture(), ui::clRed);
  ASSERT_FALSE(red.empty());
  for (const auto& [x, y] : red) EXPECT_TRUE(y == 279 || y == 280) << x << "," << y;
  // The plot shows its own heading, which the stored picture holds.
  EXPECT_TRUE(surfaces.Image4->Visible());
  EXPECT_FALSE(surfaces.Image2->Visible());
  EXPECT_EQ(ColorAt(surfaces.DistributionImage.Image(), 72, 4), ui::RGB(255, 200, 200));
}

TEST(DensityDistributionTest, ScaleDependsOnTheEnergySliderOnly) {
  // 255 / (position·30 + 50) · 0.6 pixels per unit: 0.036 at 140, 0.765 at 5.
  EXPECT_EQ(DensityHeight(1000, 4250), 36);
  EXPECT_EQ(DensityHeight(1000, 200), 765);
  // 21.25 is 4250/200, the ratio of the two norms. 4000 gives 144 and 3060, and 144·21.25 = 3060,
  // so both heights are exact and no rounding blurs the comparison.
  EXPECT_EQ(DensityHeight(4000, 4250) * 21.25, DensityHeight(4000, 200));
  EXPECT_EQ(DensityHeight(0, 200), 0);

  // A flat value of 200 gives 200·0.036 = 7.2, drawn 7 rows above the axis, and 200·0.765 = 153
  // rows. The density curve is not stretched to its own maximum.
  for (const auto& [position, norm, row] : {std::tuple{140, 4250, 280 - 7}, std::tuple{5, 200, 280 - 153}}) {
    auto state = FlatRun(200, 400);
    DistributionSurfaces surfaces;
    PlotDensityDistribution(*state, position, {true, false}, surfaces.view);
    // Plotting also writes the norm into the state, which is why the state is passed as
    // changeable.
    EXPECT_EQ(state->DensityNorm, norm);
    const PixelSet green = PixelsOf(surfaces.PaintBox3->Picture(), ui::clGreen);
    EXPECT_TRUE(green.count({300, row})) << position;
    EXPECT_EQ(TopRow(green), row - 1) << position;
  }
}

TEST(DensityDistributionTest, TallCurvesAreClippedAndCrossTheHeading) {
  auto state = Solved({5, 0, 0, 0}, 0);
  DistributionSurfaces surfaces;
  PlotDensityDistribution(*state, 5, {true, false}, surfaces.view);
  const ui::TPixels& picture = surfaces.PaintBox3->Picture();
  EXPECT_EQ(TopRow(PixelsOf(picture, ui::clGreen)), 0);
  EXPECT_EQ(ColorAt(picture, 300, 20), ui::RGB(200, 255, 200));  // the heading where no curve runs
  // Paint box and stored picture must agree even where the curve is cut off at the top, as
  // redrawing relies on the stored one.
  EXPECT_EQ(surfaces.DistributionImage.Image(), picture);
}

TEST(DistributionViewsTest, HeadingsSwitchWithTheKindOfPlot) {
  auto state = Solved({140, 0, 0, 0}, 0);
  DistributionSurfaces surfaces;
  PlotRadialDistribution(*state, {true, false}, surfaces.view);
  EXPECT_TRUE(surfaces.Image4->Visible());
  EXPECT_FALSE(surfaces.Image2->Visible());
  EXPECT_EQ(ColorAt(surfaces.DistributionImage.Image(), 500, 10), ui::RGB(255, 200, 200));
  // Uses the same surfaces on purpose: the second plot has to remove the heading and curve of the
  // first.
  PlotDensityDistribution(*state, 140, {false, true}, surfaces.view);
  EXPECT_TRUE(surfaces.Image2->Visible());
  EXPECT_FALSE(surfaces.Image4->Visible());
  EXPECT_EQ(ColorAt(surfaces.DistributionImage.Image(), 70, 10), ui::RGB(200, 255, 200));
  // This pixel was inside the radial heading a moment ago. The density heading does not reach it,
  // so white proves that the old one was erased.
  EXPECT_EQ(ColorAt(surfaces.DistributionImage.Image(), 500, 10), ui::clWhite);
  EXPECT_TRUE(PixelsOf(surfaces.DistributionImage.Image(), ui::clRed).empty());
}

TEST(DistributionViewsTest, RedrawAfterRefreshRestoresTheStoredPlotExactly) {
  auto state = Solved({34, 1, 47, 0}, 0);
  DistributionSurfaces surfaces;
  PlotRadialDistribution(*state, {false, true}, surfaces.view);
  const ui::TPixels stored = surfaces.DistributionImage.Image();
  surfaces.PaintBox3->Refresh();
  // Without this check the final comparison would prove nothing, since a Refresh that left the
  // picture alone would pass too.
  ASSERT_NE(surfaces.PaintBox3->Picture(), stored);
  surfaces.PaintBox3->Canvas().Draw(0, 0, surfaces.DistributionImage.Image());
  EXPECT_EQ(surfaces.PaintBox3->Picture(), stored);
}

TEST(DistributionViewsTest, ColumnsBeyondTheArraysAreNeverRead) {
  auto state = FlatRun(7, 200);
  // The run claims far more columns than the arrays hold. Both plots must limit the column
  // themselves and still draw a curve.
  state->LastColumn = 100000;
  DistributionSurfaces surfaces;
  PlotRadialDistribution(*state, {true, false}, surfaces.view);
  PlotDensityDistribution(*state, 140, {true, false}, surfaces.view);
  EXPECT_FALSE(PixelsOf(surfaces.PaintBox3->Picture(), ui::clGreen).empty());
}

}  // namespace
}  // namespace plots
