/*
 * Runs the solver at chosen energies and l and compares the stop reason, last column, maximum and
 * curve points with fixed numbers. RunSolver sets l and energy and integrates; the tests then read
 * the summary, the points recorded by the sink and the arrays left in the state. Rows grow
 * downwards with the axis at row 200, so a large negative row lies far above it. Where energy and
 * slider position must not go together, IntegrateRadialEquation is called directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/rtl/float_to_str.h"
#include "solver/constants.h"
#include "solver_run.h"

namespace solver {
namespace {

using Point = RecordingSink::Point;

struct RunCase {
  const char* name;
  EnergySliders sliders;
  int l;
  StopReason stop;
  int lastColumn;
  std::optional<int> lastY = {};  // rows and counts not given are not checked
  int radialProbMax;
  // A new column begins half a column early through rounding. Column 135 thus begins at 134.5
  // columns or 5.38e-10 m, which steps of 1e-13 m from 1.7e-13 m first reach at step 5380.
  std::optional<int> loopSteps = {};
  // Compared with the beginning of the recorded points; an empty list checks nothing.
  std::vector<Point> firstPoints = {};
};

// CurveLimit needs a row beyond 400 in either direction after column 50, as with -402 and 412; the
// early rows -543 and -410 come before that column and do not stop the run. ColumnLimit ends a run
// in the first column above the limit: position 136 gives 263.67, so the last column is 264.
const RunCase kRuns[] = {
    {.name = "default -14 eV",
     .sliders = {140, 0, 0, 0},
     .l = 0,
     .stop = StopReason::CurveLimit,
     .lastColumn = 135,
     .lastY = -402,
     .radialProbMax = 66029,
     .loopSteps = 5380,
     .firstPoints = {{1, -543}, {0, -410}, {1, -306}, {2, -264}, {3, -229}}},
    {.name = "-13.6 eV turns below the axis",
     .sliders = {136, 0, 0, 0},
     .l = 0,
     .stop = StopReason::CurveLimit,
     .lastColumn = 178,
     .lastY = 412,
     .radialProbMax = 14175},
    {.name = "-13.6109841 eV converges",
     .sliders = {136, 10, 98, 41},
     .l = 0,
     .stop = StopReason::ColumnLimit,
     .lastColumn = 264,
     .lastY = 201,
     .radialProbMax = 64},
    {.name = "l=1 at -3.4 eV",
     .sliders = {34, 0, 0, 0},
     .l = 1,
     .stop = StopReason::CurveLimit,
     .lastColumn = 398,
     .radialProbMax = 64936843,
     .firstPoints = {{1, -543}, {0, 199}, {1, 191}, {2, 176}, {3, 162}}},
    {.name = "l=1 reduced mass at -1.1 eV",
     .sliders = {11, 0, 0, 0},
     .l = 1,
     .stop = StopReason::CurveLimit,
     .lastColumn = 649,
     .lastY = -408,
     .radialProbMax = 1564886610},
    {.name = "l=1 electron mass at -1.0 eV",
     .sliders = {10, 0, 0, 0},
     .l = 1,
     .stop = StopReason::CurveLimit,
     .lastColumn = 720,
     .radialProbMax = 1880790548},
    {.name = "l=2 at -1.511 eV",
     .sliders = {15, 11, 0, 0},
     .l = 2,
     .stop = StopReason::ColumnLimit,
     .lastColumn = 662,
     .radialProbMax = 228416358},
    {.name = "longest run",
     .sliders = {5, 0, 0, 0},
     .l = 4,
     .stop = StopReason::ColumnLimit,
     .lastColumn = 861,
     .radialProbMax = 1675,
     .loopSteps = 34420},
    {.name = "deepest energy",
     .sliders = {150, 99, 99, 99},
     .l = 0,
     .stop = StopReason::CurveLimit,
     .lastColumn = 108,
     .radialProbMax = 46036},
};

TEST(IntegrateRadialEquationTest, ReproducesTheReferenceRuns) {
  for (const auto& c : kRuns) {
    SCOPED_TRACE(c.name);
    auto state = FreshState();
    const SolverRun run = RunSolver(*state, c.sliders, c.l);
    EXPECT_EQ(run.summary.stop, c.stop);
    EXPECT_EQ(state->LastColumn, c.lastColumn);
    EXPECT_EQ(state->RadialProbMax, c.radialProbMax);
    ASSERT_FALSE(run.sink.points.empty());
    EXPECT_EQ(run.sink.points.back().first, c.lastColumn);
    if (c.lastY) {
      EXPECT_EQ(run.sink.points.back().second, *c.lastY);
    }
    if (c.loopSteps) {
      EXPECT_EQ(run.summary.loopSteps, *c.loopSteps);
    }
    ASSERT_GE(run.sink.points.size(), c.firstPoints.size());
    for (std::size_t i = 0; i < c.firstPoints.size(); ++i)
      EXPECT_EQ(run.sink.points[i], c.firstPoints[i]) << i;
  }
}

// At -13.7 eV the curve leaves above the axis, at -13.6 eV below it. The energy at which it
// converges, -13.6109841 eV in the table, lies between the two.
TEST(IntegrateRadialEquationTest, CurveEndsAboveTheAxisOneStepFurtherDown) {
  auto state = FreshState();
  const SolverRun run = RunSolver(*state, {137, 0, 0, 0}, 0);
  EXPECT_EQ(run.summary.stop, StopReason::CurveLimit);
  EXPECT_EQ(state->LastColumn, 161);
  EXPECT_LT(run.sink.points.back().second, -400);
}

// At 1.1 eV the reduced mass moves the end of the l = 1 curve by one column: with the electron
// mass (the rule's choice at position 10) the same energy ends at column 648, not 649.
TEST(IntegrateRadialEquationTest, CentrifugalMassDecidesTheLastColumn) {
  // The position is passed apart from the energy here, so that the mass alone changes the curve.
  // The position also moves the column limit, to 735.05 and about 717.8, but both lie beyond the
  // columns where these runs end.
  auto state = FreshState();
  state->AngularMomentumL = 1;
  UpdateEnergy(*state, {11, 0, 0, 0}, '.');
  RecordingSink sink;
  IntegrateRadialEquation(*state, ScaleSetFor(1), sink, 10);
  EXPECT_EQ(state->CentrifugalMass, constants::ElectronMass);
  EXPECT_EQ(state->LastColumn, 648);

  IntegrateRadialEquation(*state, ScaleSetFor(1), sink, 11);
  EXPECT_EQ(state->CentrifugalMass, constants::CentrifugalMassL1);
  EXPECT_EQ(state->LastColumn, 649);
  // The mass of the centrifugal term never changes 2m/ħ².
  EXPECT_EQ(state->TwoMOverHbarSq, rtl::Extended{1.6381994074481417922e+38L});
}

// A run does not clear the arrays, so LastColumn marks where its own samples end. After a run to
// 861 and one to 135, elements 136 to 861 still belong to the first; a reader must not go past
// LastColumn.
TEST(IntegrateRadialEquationTest, ShorterRunLeavesStaleElementsAbove) {
  auto longRun = FreshState();
  RunSolver(*longRun, {5, 0, 0, 0}, 4);
  auto shortRun = FreshState();
  RunSolver(*shortRun, {140, 0, 0, 0}, 0);

  auto state = FreshState();
  RunSolver(*state, {5, 0, 0, 0}, 4);
  RunSolver(*state, {140, 0, 0, 0}, 0);
  EXPECT_EQ(state->LastColumn, 135);
  EXPECT_EQ(state->RadialProbMax, 66029);
  for (int i = 0; i <= 861; ++i) {
    const SolverState& expected = i <= 135 ? *shortRun : *longRun;
    ASSERT_EQ(state->RadialProbColumns[i], expected.RadialProbColumns[i]) << i;
    ASSERT_EQ(state->DensityColumns[i], expected.DensityColumns[i]) << i;
  }
}

// Near the end of a diverging l = 2 curve 8 × the sample exceeds the 32-bit range: those
// elements hold the largest 32-bit value, which then is the maximum.
TEST(IntegrateRadialEquationTest, OversizedSamplesSaturate) {
  // The largest 32-bit value is 2147483647, so saturation begins at a sample of about 2.68e8.
  auto state = FreshState();
  RunSolver(*state, {15, 18, 0, 0}, 2);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(state->RadialProbMax, kMax);
  for (int column = 654; column <= 657; ++column) EXPECT_EQ(state->RadialProbColumns[column], kMax) << column;
  // Keeping just the low 32 bits of an oversized value could give a negative element; none may
  // appear.
  for (int i = 0; i <= state->LastColumn; ++i) ASSERT_GE(state->RadialProbColumns[i], 0) << i;
}

struct LimitCase {
  int position;
  const char* text;
};

// The limit is 1150.9 - 180.6 × ln(position). For position 5 that is 1150.9 - 290.66 = 860.24. The
// position must be above 0 for the logarithm.
TEST(ColumnLimitTest, FallsWithTheBindingEnergy) {
  const LimitCase cases[] = {{5, "860.24"},   {10, "735.05"},  {15, "661.83"}, {34, "514.04"},
                             {136, "263.67"}, {140, "258.44"}, {150, "245.98"}};
  for (const auto& c : cases) {
    EXPECT_EQ(rtl::FloatToStrF(ColumnLimit(c.position), rtl::FloatFormat::ffFixed, 15, 2, '.'), c.text)
        << c.position;
  }
}

}  // namespace
}  // namespace solver
