/*
 * Checks the two choices that depend on l before and at the start of a run: which row of scale
 * factors applies, and which mass enters the centrifugal term. SelectAngularMomentum writes l into
 * the state and returns the scales. ApplyCentrifugalMassRule then reads that l together with the
 * slider position, so l has to be set first.
 */
#include "solver/angular_momentum.h"

#include <gtest/gtest.h>

#include "solver/centrifugal_mass.h"
#include "solver/constants.h"

namespace solver {
namespace {

TEST(SelectAngularMomentumTest, TakesTheSelectedButtonsRow) {
  const double curveScales[] = {4e15, 4e12, 1e9, 1e5, 15};
  for (int l = 0; l < kAngularMomentumCount; ++l) {
    LButtonStates buttons{};
    buttons[l] = true;
    SolverState state;
    // Starting from 3 shows that l is really overwritten, also by 0, which a fresh state would
    // hold anyway.
    state.AngularMomentumL = 3;
    const ScaleSet set = SelectAngularMomentum(state, buttons);
    EXPECT_EQ(state.AngularMomentumL, l);
    EXPECT_EQ(set.CurveScale, curveScales[l]);
  }
  // The factors enter at the double's exact value, not the extended nearest to the decimal.
  EXPECT_EQ(static_cast<rtl::Extended>(ScaleSetFor(0).RadialProbScale), rtl::Extended{1.0000000000000000438e47L});
}

TEST(SelectAngularMomentumTest, NoSelectedButtonKeepsL) {
  SolverState state;
  state.AngularMomentumL = 2;
  const ScaleSet set = SelectAngularMomentum(state, LButtonStates{});
  EXPECT_EQ(state.AngularMomentumL, 2);
  // The scales returned belong to the l that was kept, here the row for l = 2, so a run without a
  // selected button still gets a matching pair.
  EXPECT_EQ(set.DensityScale, 5e16);
}

struct MassCase {
  int l;
  int scrollBar2;
  rtl::Extended mass;
};

// The reduced mass needs both l = 1 or 2 and a position of at least 11; position 10 still takes
// the electron mass, and so do l = 0, 3 and 4 even at 140.
TEST(CentrifugalMassRuleTest, ThresholdAboveTen) {
  const MassCase cases[] = {
      {1, 10, constants::ElectronMass},       {1, 11, constants::CentrifugalMassL1},
      {2, 10, constants::ElectronMass},       {2, 11, constants::CentrifugalMassL2},
      {2, 150, constants::CentrifugalMassL2}, {0, 140, constants::ElectronMass},
      {3, 140, constants::ElectronMass},      {4, 140, constants::ElectronMass},
      {1, 5, constants::ElectronMass},
  };
  for (const auto& c : cases) {
    SolverState state;
    InitSolverConstants(state);
    state.CentrifugalMass = 1;  // a previous run's choice must not survive
    state.AngularMomentumL = c.l;
    ApplyCentrifugalMassRule(state, c.scrollBar2);
    EXPECT_EQ(state.CentrifugalMass, c.mass) << "l " << c.l << ", position " << c.scrollBar2;
  }
}

}  // namespace
}  // namespace solver
