#include "solver/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "solver/solver_state.h"

namespace solver {
namespace {

std::string Digits20(rtl::Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Lg", value);
  return text;
}

TEST(ConstantsTest, ExactExtendedValues) {
  using namespace constants;
  EXPECT_EQ(Digits20(PlanckConstant), "6.6260687599999999997e-34");
  EXPECT_EQ(PlanckConstant, std::nextafter(6.62606876e-34L, 0.0L));
  EXPECT_EQ(Digits20(EightPiSquared), "78.956835208714868955");
  volatile rtl::Extended pi = Pi;  // the product evaluated at run time, not folded
  rtl::Extended product = 8 * pi;
  product = product * pi;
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
