/*
 * Sweeps the slider settings with each l and holds the solver against rules on its output and
 * against ReferenceIntegrate. RunSolver goes first, because it sets l and the energy that the
 * reference then takes over. Points, samples, maximum and final working values are compared for
 * exact equality, with no tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "reference_integration.h"
#include "solver_run.h"

namespace solver {
namespace {

// Every setting of the sweep, with every l, must keep the promises the readers rely on and match
// the reference integration exactly.
TEST(IntegrateRadialEquationTest, InvariantsHoldAndMatchTheReferenceForEverySetting) {
  // Both states are reused for the whole sweep, so they also hold samples of earlier runs. The
  // comparisons of the arrays therefore stop at LastColumn.
  auto state = FreshState();
  auto reference = FreshState();
  for (const EnergySliders& sliders : SweepSettings()) {
    for (int l = 0; l < kAngularMomentumCount; ++l) {
      const SolverRun run = RunSolver(*state, sliders, l);
      reference->AngularMomentumL = l;
      reference->Energy = state->Energy;
      SCOPED_TRACE(testing::Message() << "sliders " << sliders.ScrollBar2 << "," << sliders.ScrollBar3 << ","
                                      << sliders.ScrollBar4 << "," << sliders.ScrollBar5 << " l " << l);
      const auto& points = run.sink.points;
      ASSERT_GE(points.size(), 2u);
      ASSERT_EQ(points[0], (RecordingSink::Point{1, -543}));
      ASSERT_EQ(points[1].first, 0);
      // No column may be skipped: a step of 1e-13 m is 0.025 of a column, so about 40 steps fall
      // into each one.
      for (std::size_t i = 2; i < points.size(); ++i) ASSERT_EQ(points[i].first, points[i - 1].first + 1);
      ASSERT_EQ(points.back().first, state->LastColumn);
      // The column limit is checked after a column has been stored. At position 5 it is 860.24, so
      // the run ends in column 861, the first one above it.
      ASSERT_LE(state->LastColumn, 861);

      const auto first = state->RadialProbColumns.begin();
      const auto last = first + state->LastColumn + 1;
      ASSERT_GE(state->RadialProbMax, 0);
      // The maximum starts at 0 in each run and covers the columns of this run alone, not older
      // samples above LastColumn.
      ASSERT_EQ(state->RadialProbMax, std::max(0, *std::max_element(first, last)));
      ASSERT_GE(*std::min_element(first, last), 0);

      // The same run written step for step gives the same points, samples and working values.
      RecordingSink referenceSink;
      ReferenceIntegrate(*reference, ScaleSetFor(l), referenceSink, sliders.ScrollBar2);
      ASSERT_EQ(referenceSink.points, points);
      ASSERT_EQ(reference->LastColumn, state->LastColumn);
      ASSERT_EQ(reference->RadialProbMax, state->RadialProbMax);
      ASSERT_TRUE(std::equal(first, last, reference->RadialProbColumns.begin()));
      ASSERT_TRUE(std::equal(state->DensityColumns.begin(),
                             state->DensityColumns.begin() + state->LastColumn + 1,
                             reference->DensityColumns.begin()));
      // The fields are compared as the loop leaves them, so a step too many or a changed order of
      // operations shows even where the rounded points agree.
      for (auto field : {&SolverState::Psi, &SolverState::DPsi, &SolverState::D2Psi, &SolverState::Radius,
                         &SolverState::Step, &SolverState::RadialProbSample, &SolverState::DensitySample,
                         &SolverState::CentrifugalMass}) {
        ASSERT_EQ((*state).*field, (*reference).*field);
      }
    }
  }
}

}  // namespace
}  // namespace solver
