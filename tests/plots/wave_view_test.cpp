// The wave-function view: one solver run drawn as a blue polyline over the radius axis.
#include <gtest/gtest.h>

#include <algorithm>

#include "pixels.h"
#include "plot_surfaces.h"
#include "plots/plot_rects.h"
#include "solver_run.h"

namespace plots {
namespace {

// The index l has to be a valid button, 0 to 4 in these tests. The sliders stay at their defaults,
// which the first test shows to mean -14 eV.
WaveRunSettings Settings(int l, solver::RadiusUnitChoice unit = {true, false}) {
  WaveRunSettings settings;
  settings.LButtons = {};
  settings.LButtons[l] = true;
  settings.Unit = unit;
  return settings;
}

PixelSet BlueOf(const ui::TPixels& picture) { return PixelsOf(picture, ui::clBlue); }

TEST(WaveViewTest, DefaultRunDrawsTheKnownCurve) {
  WaveSurfaces surfaces;
  auto state = FreshState();
  const WaveRunResult result = SolveRadialEquation(*state, Settings(0), surfaces.view);
  EXPECT_EQ(result.EnergyText, " -14.0000000 eV");
  EXPECT_EQ(state->LastColumn, 135);

  const PixelSet blue = BlueOf(surfaces.PaintBox2->Picture());
  // Points of the run as drawn: (14,13) is the first inside the plot, (56,183) the lowest.
  for (const auto& point : {std::pair{14, 13}, std::pair{56, 183}, std::pair{116, 6}}) {
    EXPECT_TRUE(blue.count(point)) << point.first << "," << point.second;
  }
  // Rows grow downwards, so the lowest point of the curve has the largest row. The pair holds
  // column and row, in that order.
  const auto [lowest, highestRow] = *std::max_element(
      blue.begin(), blue.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_EQ(highestRow, 183) << "lowest blue pixel in column " << lowest;
  // The curve enters and leaves through the top edge; nothing right of the run's last visible point.
  std::set<int> topColumns;
  // The run goes on to column 135, but its last points lie above row 0 and are cut off, so the
  // blue ends near column 116. The curve crosses row 0 on its way in near column 14 and on its way
  // out; the spare column up to 117 leaves room for the pen, which is 2 wide.
  for (const auto& [x, y] : blue) {
    if (y == 0) topColumns.insert(x);
  }
  ASSERT_FALSE(topColumns.empty());
  EXPECT_LE(*topColumns.begin(), 14);
  EXPECT_GE(*topColumns.rbegin(), 116);
  EXPECT_LE(*topColumns.rbegin(), 117);
  for (int x = 16; x < 115; ++x) EXPECT_FALSE(topColumns.count(x)) << x;
  for (const auto& [x, y] : blue) EXPECT_LE(x, 117);
}

TEST(WaveViewTest, LeftEdgeIsBlueAboveTheAxisForLAboveZero) {
  for (int l = 0; l <= 4; ++l) {
    WaveSurfaces surfaces;
    auto state = FreshState();
    SolveRadialEquation(*state, Settings(l), surfaces.view);
    const ui::TPixels& picture = surfaces.PaintBox2->Picture();
    for (int y = 0; y < 200; ++y) {
      // The polyline starts at (1,-543). For l = 0 the next points, at rows -410 and -306, are
      // still above the surface, so column 0 stays black. For l above 0 the point in column 0 lies
      // near the axis at row 200, and the line down to it colours the rows above.
      ASSERT_EQ(ColorAt(picture, 0, y), l == 0 ? ui::clBlack : ui::clBlue) << "l=" << l << " row " << y;
    }
    EXPECT_EQ(state->AngularMomentumL, l);
  }
}

TEST(WaveViewTest, StoresTheFinishedPlotWithHeadingAndAxis) {
  WaveSurfaces surfaces;
  auto state = FreshState();
  SolveRadialEquation(*state, Settings(0), surfaces.view);
  // The two are equal only if the picture is stored after the heading, the axis and the border are
  // drawn; anything drawn later would be absent from the stored one.
  EXPECT_EQ(surfaces.WaveImage.Image(), surfaces.PaintBox2->Picture());
  EXPECT_EQ(ColorAt(surfaces.WaveImage.Image(), 64, 8), ui::RGB(200, 200, 255));  // heading
  EXPECT_EQ(ColorAt(surfaces.WaveImage.Image(), 500, 200), ui::clBlack);          // axis line
  EXPECT_EQ(ColorAt(surfaces.WaveImage.Image(), 839, 100), ui::clBlack);          // border
  // The view after the run: the surface's pen stays blue and 2 wide.
  EXPECT_EQ(surfaces.PaintBox2->Canvas().Pen.Color, ui::clBlue);
  EXPECT_EQ(surfaces.PaintBox2->Canvas().Pen.Width, 2);
}

TEST(WaveViewTest, EachRunStartsFromAClearedSurface) {
  WaveSurfaces once;
  WaveSurfaces after;
  auto state = FreshState();
  SolveRadialEquation(*state, Settings(0), once.view);
  // State and surface both go through an l = 3 run first, so pixels or working values left over
  // from it would show up as a difference in the last picture.
  SolveRadialEquation(*state, Settings(3), after.view);
  SolveRadialEquation(*state, Settings(0), after.view);
  EXPECT_EQ(after.PaintBox2->Picture(), once.PaintBox2->Picture());
}

TEST(WaveViewTest, TheUnitChangesOnlyTheAxis) {
  WaveSurfaces nm;
  WaveSurfaces bohr;
  auto state = FreshState();
  SolveRadialEquation(*state, Settings(1, {true, false}), nm.view);
  SolveRadialEquation(*state, Settings(1, {false, true}), bohr.view);
  // Equal sets of blue pixels show that the curve did not move, so the difference found in the
  // next check comes from something other than the curve.
  EXPECT_EQ(BlueOf(nm.WaveImage.Image()), BlueOf(bohr.WaveImage.Image()));
  EXPECT_NE(nm.WaveImage.Image(), bohr.WaveImage.Image());
  // 20 Bohr radii are 1.058 nm, and at 0.004 nm a column that is 264.6, rounded to column 265.
  EXPECT_EQ(ColorAt(bohr.WaveImage.Image(), 265, 195), ui::clBlack);  // a Bohr-radius tick
}

TEST(WaveViewTest, RedrawingTheStoredPictureRestoresTheErasedPlot) {
  WaveSurfaces surfaces;
  auto state = FreshState();
  SolveRadialEquation(*state, Settings(2), surfaces.view);
  const ui::TPixels stored = surfaces.WaveImage.Image();
  surfaces.PaintBox2->Refresh();
  // Refresh must really change the surface; otherwise the comparison after Draw would pass without
  // anything having been restored.
  ASSERT_NE(surfaces.PaintBox2->Picture(), stored);
  surfaces.PaintBox2->Canvas().Draw(0, 0, surfaces.WaveImage.Image());
  EXPECT_EQ(surfaces.PaintBox2->Picture(), stored);
}

// Recording the curve for its values leaves the picture and the run as they are, for every l and
// for runs ending by the curve limit and by the column limit.
TEST(WaveViewTest, RecordingTheCurveDrawsTheSamePicture) {
  // One record serves all the runs, so each run has to overwrite the LastColumn of the run before
  // it.
  auto curve = std::make_unique<WaveCurveColumns>();
  // The positions stand for -14, -3.4 and -0.5 eV. At 140 the l = 0 run ends by the curve limit in
  // column 135; at 5 the l = 4 run goes on to the column limit and ends in column 861.
  for (const int coarse : {140, 34, 5}) {
    for (int l = 0; l <= 4; ++l) {
      WaveRunSettings settings = Settings(l);
      settings.Sliders = {coarse, 0, 0, 0};
      WaveSurfaces plain;
      WaveSurfaces recorded;
      auto plainState = FreshState();
      auto recordedState = FreshState();
      const WaveRunResult plainRun = SolveRadialEquation(*plainState, settings, plain.view);
      const WaveRunResult recordedRun = SolveRadialEquation(*recordedState, settings, recorded.view, *curve);
      EXPECT_EQ(recorded.PaintBox2->Picture(), plain.PaintBox2->Picture()) << coarse << " l=" << l;
      EXPECT_EQ(recorded.WaveImage.Image(), plain.WaveImage.Image()) << coarse << " l=" << l;
      EXPECT_EQ(recordedRun.EnergyText, plainRun.EnergyText);
      EXPECT_EQ(recordedRun.Summary.loopSteps, plainRun.Summary.loopSteps);
      EXPECT_EQ(recordedState->LastColumn, plainState->LastColumn);
      EXPECT_EQ(curve->LastColumn, plainState->LastColumn);
    }
  }
}

}  // namespace
}  // namespace plots
