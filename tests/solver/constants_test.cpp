/*
 * Pins the physical constants to their exact extended values and checks what a new SolverState
 * holds before and after InitSolverConstants. Twenty digits are enough to tell neighbouring
 * extended values apart, so a constant off by one unit in the last place fails.
 */
#include "solver/constants.h"

#include <gtest/gtest.h>

#include "extended_text.h"
#include "solver/solver_state.h"

namespace solver {
namespace {

std::string Digits20(rtl::Extended value) { return ExtendedText(value, 20); }

TEST(ConstantsTest, ExactExtendedValues) {
  using namespace constants;
  EXPECT_EQ(Digits20(PlanckConstant), "6.6260687599999999997e-34");
  // The value lies between 2^-111 and 2^-110, and with a 64-bit significand the spacing there is
  // 2^-174.
  EXPECT_EQ(rtl::Extended{6.62606876e-34L} - PlanckConstant, rtl::Extended{0x1p-174L});  // one unit below
  EXPECT_EQ(Digits20(EightPiSquared), "78.956835208714868955");
  // Multiplying in two statements fixes the order of rounding as (8 × Pi) × Pi; another order
  // could differ in the last bit.
  rtl::Extended product = 8 * Pi;
  product = product * Pi;
  EXPECT_EQ(EightPiSquared, product);
  EXPECT_EQ(Digits20(FourPi), "12.566370614359172954");
  EXPECT_EQ(FourPi, 4 * Pi);
  EXPECT_EQ(Digits20(CoulombTerm), "2.3070770558995922454e-28");
}

TEST(ConstantsTest, StateStartsZeroAndInitSetsTheConstants) {
  SolverState state;
  EXPECT_EQ(state.LastColumn, 0);
  EXPECT_EQ(state.RadialProbMax, 0);
  EXPECT_EQ(state.AngularMomentumL, 0);
  EXPECT_EQ(state.ZoomFactor, 0.0);
  for (int i = 0; i < kSampleColumns; ++i) {
    ASSERT_EQ(state.RadialProbColumns[i], 0);
    ASSERT_EQ(state.DensityColumns[i], 0);
  }

  InitSolverConstants(state);
  EXPECT_EQ(state.CentrifugalMass, constants::ElectronMass);
  EXPECT_EQ(Digits20(state.TwoMOverHbarSq), "1.6381994074481417922e+38");
  EXPECT_EQ(state.CoulombTerm, constants::CoulombTerm);
}

}  // namespace
}  // namespace solver
