// The grey of one pixel from its sample, P and l.
#include "orbital/grey_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbital {
namespace {

TEST(GreyValueTest, DensityExamples) {
  struct Case {
    std::int32_t norm;
    std::int32_t sample;
    double q;
    int grey;
  };
  const Case cases[] = {
      {4250, 4250, 102, 153}, {200, 200, 102, 153}, {4250, 1000, 24, 231}, {4250, 0, 0, 255}};
  for (const Case& c : cases) {
    const rtl::Extended q = DensityQ(DensitySampleFactor(c.norm, c.sample), 1.0, 0);
    EXPECT_NEAR(static_cast<double>(q), c.q, 1e-12) << c.norm << " " << c.sample;
    EXPECT_EQ(GreyOf(q), c.grey) << c.norm << " " << c.sample;
  }
}

TEST(GreyValueTest, DensityWeighsByTwoLPlusOneHalves) {
  // l = 2, half the normaliser: q = 102 × P² × 5 / 2; with P = −0.5 that is 63.75, g = 191.
  EXPECT_NEAR(static_cast<double>(DensityQ(DensitySampleFactor(4250, 2125), -0.5, 2)), 63.75, 1e-12);
  EXPECT_EQ(GreyOf(DensityQ(DensitySampleFactor(4250, 2125), -0.5, 2)), 191);
  // l = 1 with P about 6e-17 is white.
  EXPECT_EQ(GreyOf(DensityQ(DensitySampleFactor(4250, 4250), 6.1e-17, 1)), 255);
}

TEST(GreyValueTest, RadialExamples) {
  const std::int32_t max = 123456;
  const rtl::Extended atMax = RadialSampleFactor(max, max);
  EXPECT_NEAR(static_cast<double>(RadialQ(atMax, 1.0, RadialWeight(0))), 224.4, 1e-12);
  EXPECT_EQ(GreyOf(RadialQ(atMax, 1.0, RadialWeight(0))), 31);
  // l = 4 straight above the nucleus: P = 1, q ≈ 471.24, 255 − 471 raised to 1.
  EXPECT_NEAR(static_cast<double>(RadialQ(atMax, 1.0, RadialWeight(4))), 471.24, 1e-12);
  EXPECT_EQ(GreyOf(RadialQ(atMax, 1.0, RadialWeight(4))), 1);
}

TEST(GreyValueTest, RadialWeightsPerL) {
  const double expected[] = {1, 1.275, 1.55, 1.825, 2.1};
  for (std::int32_t l = 0; l <= 4; ++l) EXPECT_EQ(RadialWeight(l), expected[l]) << l;
}

TEST(GreyValueTest, GreyRoundsTiesToEvenAndStaysWithinOneTo255) {
  struct Case {
    rtl::Extended q;
    int grey;
  };
  const Case cases[] = {{0.5L, 255}, {1.5L, 253}, {2.5L, 253},  {253.5L, 1},  {254.0L, 1},
                        {300.0L, 1}, {1e10L, 1},  {-0.4L, 255}, {-7.0L, 255}, {-1e10L, 255}};
  for (const Case& c : cases) EXPECT_EQ(GreyOf(c.q), c.grey) << static_cast<double>(c.q);
}

TEST(GreyValueTest, RadialWithoutMaximumOrOutOfRangeSamplesStaysInRange) {
  // A run whose maximum is 0 paints white instead of dividing by zero.
  EXPECT_EQ(RadialSampleFactor(0, 0), rtl::Extended{0});
  EXPECT_EQ(RadialSampleFactor(0, 500), rtl::Extended{0});
  EXPECT_EQ(GreyOf(RadialQ(RadialSampleFactor(0, 500), 1.0, RadialWeight(2))), 255);
  // Samples outside 0 … maximum count as the nearest end.
  EXPECT_EQ(RadialSampleFactor(1000, 5000), RadialSampleFactor(1000, 1000));
  EXPECT_EQ(RadialSampleFactor(1000, -5), rtl::Extended{0});
}

}  // namespace
}  // namespace orbital
