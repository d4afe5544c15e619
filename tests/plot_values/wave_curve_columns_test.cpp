// The wave-function curve recorded column by column as the solver hands out its points: the same
// points, nothing allocated during a run.
#include "plots/wave_curve_columns.h"

#include <gtest/gtest.h>

#include "counting_allocator.h"
#include "plots/axis_rows.h"
#include "plots/plot_values.h"
#include "solver_run.h"

namespace plots {
namespace {

// Counts the points it is handed and keeps nothing.
class CountingSink final : public solver::WaveCurveSink {
 public:
  void CurveStart(std::int32_t, std::int32_t) override { points = 1; }
  void CurvePoint(std::int32_t, std::int32_t) override { ++points; }
  int points = 0;
};

struct RunCase {
  solver::EnergySliders sliders;
  int l;
};

TEST(WaveCurveColumnsTest, RecordsThePointOfEachColumnWithoutAllocating) {
  const RunCase cases[] = {
      {{140, 0, 0, 0}, 0},     // the default: ends by the curve limit at column 135
      {{136, 10, 98, 41}, 0},  // converges: the column limit, 264
      {{34, 0, 0, 0}, 1},
      {{5, 0, 0, 0}, 4},  // the longest run: column 861
  };
  auto curve = std::make_unique<WaveCurveColumns>();
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.sliders.ScrollBar2);
    auto reference = FreshState();
    const SolverRun expected = RunSolver(*reference, c.sliders, c.l);

    auto state = FreshState();
    solver::LButtonStates buttons{};
    buttons[c.l] = true;
    const solver::ScaleSet scales = solver::SelectAngularMomentum(*state, buttons);
    solver::UpdateEnergy(*state, c.sliders, '.');
    CountingSink drawn;
    RecordingCurve recording(drawn, *curve);
    const long before = Allocations();
    ASSERT_GT(before, 0) << "the counting operator new is not in use";
    solver::IntegrateRadialEquation(*state, scales, recording, c.sliders.ScrollBar2);
    EXPECT_EQ(Allocations(), before);

    // Every point reaches the sink behind; the columns hold the points after the start point.
    ASSERT_EQ(drawn.points, static_cast<int>(expected.sink.points.size()));
    ASSERT_EQ(curve->LastColumn, reference->LastColumn);
    ASSERT_EQ(expected.sink.points.size(), static_cast<std::size_t>(reference->LastColumn) + 2);
    const std::vector<std::int64_t> heights = WaveCurveHeights(*curve);
    ASSERT_EQ(heights.size(), static_cast<std::size_t>(reference->LastColumn) + 1);
    for (std::size_t i = 1; i < expected.sink.points.size(); ++i) {
      const auto [x, y] = expected.sink.points[i];
      ASSERT_EQ(x, static_cast<int>(i) - 1);
      EXPECT_EQ(curve->Y[x], y) << x;
      EXPECT_EQ(heights[x], kWaveAxisRow - y) << x;
    }
  }
}

TEST(WaveCurveColumnsTest, ShorterRunEndsTheValuesAtItsOwnLastColumn) {
  auto curve = std::make_unique<WaveCurveColumns>();
  EXPECT_TRUE(WaveCurveHeights(*curve).empty());  // nothing before the first run
  CountingSink drawn;
  RecordingCurve recording(drawn, *curve);
  for (const int coarse : {5, 140}) {
    auto state = FreshState();
    const solver::ScaleSet scales = solver::SelectAngularMomentum(*state, {true, false, false, false, false});
    solver::UpdateEnergy(*state, {coarse, 0, 0, 0}, '.');
    solver::IntegrateRadialEquation(*state, scales, recording, coarse);
    EXPECT_EQ(WaveCurveHeights(*curve).size(), static_cast<std::size_t>(state->LastColumn) + 1) << coarse;
  }
}

}  // namespace
}  // namespace plots
