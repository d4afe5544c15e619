// Where each pixel of the orbital view lies: offsets, sample column, angle and its cosine.
#include "orbital/pixel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include "solver/constants.h"

#include "orbital/zoom.h"
#include "solver/solver_state.h"

namespace orbital {
namespace {

// The position of the checked button selects the factor at the same position in kZoomFactors.
TEST(ZoomSelectionTest, EachButtonSetsItsFactorAndNoneKeepsTheOldOne) {
  solver::SolverState state;
  for (std::size_t button = 0; button < 6; ++button) {
    ZoomButtons checked{};
    checked[button] = true;
    ApplyZoomSelection(state, checked);
    EXPECT_EQ(state.ZoomFactor, kZoomFactors[button]) << "RadioButton" << button + 1;
  }
  // The loop compares with the same table that it tests, so only this line notices a changed order
  // or value.
  EXPECT_EQ(kZoomFactors, (std::array<double, 6>{10, 8, 6, 4, 2, 1}));
  state.ZoomFactor = 1.0;
  ApplyZoomSelection(state, ZoomButtons{});
  EXPECT_EQ(state.ZoomFactor, 1.0);
}

// The scale at zoom 1 is about 0.3, so 95 gives about 28.5. An exact tie would go to the even 28,
// but the extended product lies just far enough from zero to round to 29.
TEST(PixelOffsetTest, ZoomOneRoundsTheExtendedProductNotTheDecimalOne) {
  const rtl::Extended s = PixelScale(1);
  struct Case {
    int offset;
    std::int32_t expected;
  };
  // With exact decimal arithmetic ±95, ±175 and ±195 would give ±28, ±52 and ±58.
  const Case cases[] = {{95, 29},    {-95, -29}, {175, 53}, {-175, -53}, {195, 59},
                        {-195, -59}, {5, 2},     {-5, -2},  {15, 4},     {-15, -4}};
  for (const Case& c : cases) EXPECT_EQ(PixelOffset(s, kNucleus + c.offset), c.expected) << c.offset;
}

// An offset ending in five gives a half: 25 × 0.3 = 7.5, which goes to 8.
TEST(PixelOffsetTest, EveryOtherOffsetEndingInFiveGoesToTheEvenNeighbour) {
  const rtl::Extended s = PixelScale(1);
  for (int offset = -315; offset <= 315; offset += 10) {
    const int magnitude = std::abs(offset);
    // These three round to the odd 29, 53 and 59, as the test above pins.
    if (magnitude == 95 || magnitude == 175 || magnitude == 195) continue;
    const std::int32_t dx = PixelOffset(s, kNucleus + offset);
    EXPECT_EQ(dx % 2, 0) << offset;
    // In whole numbers, to keep rounding out of the check: for offset 25, |8 × 10 − 25 × 3| = 5,
    // half a unit away.
    EXPECT_EQ(std::abs(dx * 10 - offset * 3), 5) << offset;  // a neighbour of 0.3 × offset
  }
}

TEST(PixelOffsetTest, ZoomTenScalesByExactlyThreeAndReachesColumn1353InTheCorners) {
  const rtl::Extended s = PixelScale(10);
  EXPECT_EQ(s, rtl::Extended{3});
  for (int c = 0; c < kOrbitalSize; ++c) EXPECT_EQ(PixelOffset(s, c), 3 * (c - kNucleus)) << c;
  // Pixel 1 lies 319 from the nucleus, so its offset is −957, and √2 × 957 ≈ 1353.4 rounds to
  // 1353. Row and column 0 are not painted, so this is the farthest corner.
  const std::int32_t corner = PixelOffset(s, 1);
  EXPECT_EQ(SampleColumn(corner, corner), 1353);
  EXPECT_EQ(SampleColumn(PixelOffset(s, 639), PixelOffset(s, 639)), 1353);
}

TEST(SampleColumnTest, IsTheRoundedDistance) {
  EXPECT_EQ(SampleColumn(0, 0), 0);
  EXPECT_EQ(SampleColumn(3, -4), 5);
  EXPECT_EQ(SampleColumn(1, 1), 1);   // 1.414…
  EXPECT_EQ(SampleColumn(-2, 2), 3);  // 2.828…
  EXPECT_EQ(SampleColumn(957, 0), 957);
}

// y grows downwards, so the angle runs clockwise on the screen: π/2 is below the nucleus and 3π/2
// above it.
TEST(PolarAngleTest, RunsFromZeroAlongPlusXTowardsPlusY) {
  constexpr rtl::Extended pi = solver::constants::Pi;
  EXPECT_EQ(PolarAngle(0, 0), rtl::Extended{0});
  EXPECT_EQ(PolarAngle(5, 0), rtl::Extended{0});
  EXPECT_EQ(PolarAngle(-5, 0), pi);
  EXPECT_EQ(PolarAngle(0, 7), pi / 2);
  EXPECT_NEAR(static_cast<double>(PolarAngle(0, -7)), static_cast<double>(3 * pi / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>(PolarAngle(-3, -3)), static_cast<double>(5 * pi / 4), 1e-15);
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      EXPECT_GE(PolarAngle(dx, dy), rtl::Extended{0});
      // A full turn is excluded: the +x direction is 0, not 2π.
      EXPECT_LT(PolarAngle(dx, dy), 2 * pi);
    }
  }
}

// The cosine is that of the angle plus π/2, which measures from the vertical: above, 3π/2 + π/2 is
// a full turn and gives 1; below, π/2 + π/2 = π gives −1. Compared exactly, up to the largest
// offset 3 × 320 = 960.
TEST(PolarCosineTest, IsExactlyOneAboveAndMinusOneBelowTheNucleus) {
  for (int d = 1; d <= 960; ++d) {
    EXPECT_EQ(PolarCosine(0, -d), 1.0) << d;
    EXPECT_EQ(PolarCosine(0, d), -1.0) << d;
  }
}

TEST(PolarCosineTest, IsAlmostZeroAlongTheHorizontalAndAtTheCentre) {
  // The angle is 0 here, and π/2 rounded to double falls just short of π/2, so its cosine is about
  // 6.12e-17 instead of 0.
  const double centre = PolarCosine(0, 0);
  EXPECT_GT(centre, 6.0e-17);
  EXPECT_LT(centre, 6.2e-17);
  for (int d = 1; d <= 960; ++d) {
    EXPECT_LT(std::abs(PolarCosine(d, 0)), 1e-15) << d;
    EXPECT_LT(std::abs(PolarCosine(-d, 0)), 1e-15) << d;
  }
  EXPECT_NEAR(PolarCosine(3, -4), 0.8, 1e-15);
  EXPECT_NEAR(PolarCosine(-3, 4), -0.8, 1e-15);
}

TEST(LegendreTest, TakesTheTableValues) {
  struct Case {
    std::int32_t l;
    double u;
    double expected;
  };
  // The expected values are exact in binary, hence the comparison without tolerance. For l = 3 and
  // u = 0.5: (5 × 0.125 − 3 × 0.5) / 2 = −0.4375.
  const Case cases[] = {
      {0, 0.3, 1.0},   {1, -0.25, -0.25}, {2, 0.0, -0.5}, {2, 1.0, 1.0},   {3, 1.0, 1.0},
      {3, -1.0, -1.0}, {3, 0.5, -0.4375}, {4, 1.0, 1.0},  {4, 0.0, 0.375}, {4, 0.5, -0.2890625},
  };
  for (const Case& c : cases) EXPECT_EQ(Legendre(c.l, c.u), c.expected) << "l=" << c.l << " u=" << c.u;
  // The square of 6e-17 is lost beside the 1 in (3u² − 1) / 2, so the result is exactly −0.5.
  EXPECT_EQ(Legendre(2, PolarCosine(0, 0)), -0.5);  // the centre lies on the horizontal line
}

}  // namespace
}  // namespace orbital
