#include "solver/step_terms.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "solver/constants.h"

namespace solver {
namespace {

using rtl::Extended;

// The radii of a run: 7e-14 m, then 1e-13 m further at each step.
Extended RadiusOfStep(int step) {
  Extended r = 7e-14L;
  for (int i = 0; i < step; ++i) r = r + Extended{1e-13L};
  return r;
}

Extended Numerator(int l) {
  Extended n = static_cast<Extended>((l + 1) * l);
  n = n * constants::PlanckConstant;
  return n * constants::PlanckConstant;
}

template <class Terms>
void ExpectTheStepsOwnTerms(const Terms& terms, Extended coulomb, Extended eightPiSquaredMass,
                            Extended numerator, int steps) {
  Extended r = 7e-14L;
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    Extended a = 2 / r;
    a = -a;
    Extended d = eightPiSquaredMass * r;
    d = d * r;
    ASSERT_TRUE(rtl::SameBits(terms.MinusTwoOverR(step, r), a));
    ASSERT_TRUE(rtl::SameBits(terms.CoulombOverR(step, r), coulomb / r));
    ASSERT_TRUE(rtl::SameBits(terms.Centrifugal(step, r), numerator / d));
    ASSERT_EQ(terms.Column(step, r), rtl::RoundInt32(r * Extended{2.5e11L}));
    r = r + Extended{1e-13L};
  }
}

// Kept or computed, a step's terms are what the step itself computes from its radius; kept ones
// also after their tables have been taken by other constants and filled anew, and for other
// constants than the program's (a CoulombTerm of −0 is not +0's).
TEST(StepTermsTest, TermsAreTheStepsOwnWhetherComputedOrKept) {
  const Extended mass = constants::EightPiSquared * constants::ElectronMass;
  const Extended coulomb = constants::CoulombTerm;
  ExpectTheStepsOwnTerms(ComputedStepTerms(coulomb, mass, Numerator(2)), coulomb, mass, Numerator(2), 300);
  for (int round = 0; round < 2; ++round) {
    // Twelve sets of constants that no run of the program uses (l from 5 on): more than are kept
    // at once, so in the second round each takes over a table and fills it anew, further.
    for (int l = 5; l < 17; ++l) {
      SCOPED_TRACE(testing::Message() << "round " << round << " l " << l);
      const KeptStepTerms kept(coulomb, mass, Numerator(l));
      ExpectTheStepsOwnTerms(kept, coulomb, mass, Numerator(l), 200 + 100 * round);
      EXPECT_EQ(kept.KeptCentrifugalSteps(), 200 + 100 * round);
    }
  }
  const Extended negativeZero = -Extended{0};
  const KeptStepTerms zero(negativeZero, mass, Numerator(1));
  EXPECT_EQ(zero.KeptRadiusSteps(), 0) << "another CoulombTerm starts its table anew";
  ExpectTheStepsOwnTerms(zero, negativeZero, mass, Numerator(1), 50);
  const KeptStepTerms program(coulomb, mass, Numerator(1));
  ExpectTheStepsOwnTerms(program, coulomb, mass, Numerator(1), 50);
}

// A step that is asked for before the steps below it is computed and not kept, and so is one
// beyond the kept steps: what is kept is always the steps from the first on.
TEST(StepTermsTest, KeepsOnlyTheStepsFromTheFirstOn) {
  const Extended mass = constants::EightPiSquared * constants::CentrifugalMassL1;
  const KeptStepTerms terms(constants::CoulombTerm, mass, Numerator(7));
  const Extended r = RadiusOfStep(10);
  ExpectTheStepsOwnTerms(terms, constants::CoulombTerm, mass, Numerator(7), 3);
  Extended d = mass * r;
  d = d * r;
  EXPECT_TRUE(rtl::SameBits(terms.Centrifugal(10, r), Numerator(7) / d));
  EXPECT_EQ(terms.KeptCentrifugalSteps(), 3);
  volatile int beyond = kKeptSteps;  // a step no run reaches, as the solver would pass it
  const Extended far = RadiusOfStep(beyond);
  EXPECT_EQ(terms.Column(beyond, far), rtl::RoundInt32(far * Extended{2.5e11L}));
}

}  // namespace
}  // namespace solver
