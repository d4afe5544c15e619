/*
 * Checks the rounding of extended values to integers against tables of expected results. Ties go
 * to the even neighbour, 32-bit results keep the low half of the 64-bit one, and values that no
 * 64-bit integer can hold give one fixed result. Where the extended type is the x87's own, a sweep
 * also compares Round with the C library.
 */
#include "platform/rtl/round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct RoundCase {
  rtl::Extended value;
  std::int64_t expected;
};

TEST(RoundTest, TiesGoToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {2.4999L, 2},
      {2.5001L, 3},
      {264.588L, 265},
      {727.617L, 728},
      {1e18L, 1000000000000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::Round(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(RoundTest, Int32TargetsKeepTheLowBits) {
  EXPECT_EQ(rtl::LowInt32((std::int64_t{1} << 32) + 5), 5);
  EXPECT_EQ(rtl::LowInt32(std::int64_t{1} << 31), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(rtl::LowInt32(-7), -7);
  // The sum 4294967495.5 is a tie and goes to the even 4294967496; dropping 2^32 leaves 200.
  EXPECT_EQ(rtl::RoundInt32(4294967296.0L + 199.5L), 200);
}

// Out of range, infinite and NaN values give the x87 "integer indefinite", as llrintl does.
TEST(RoundTest, EdgeValuesAndTheIntegerIndefinite) {
  // This is also the correct result for −2^63, so the integer alone does not tell a caller that
  // the value was out of range.
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  const RoundCase cases[] = {
      {0.0L, 0},
      {-0.0L, 0},
      {0.49999999999999999995L, 0},
      {3.5000000000000000001L, 4},
      {1e-4000L, 0},
      {2147483647.5L, 2147483648},
      {2147483648.5L, 2147483648},
      {-2147483648.5L, -2147483648},
      {4294967295.5L, 4294967296},
      {9.2233720368547758e18L, 9223372036854775800},
      {9.3e18L, kIndefinite},
      {-9.3e18L, kIndefinite},
      {1e300L, kIndefinite},
      {std::numeric_limits<rtl::Extended>::infinity(), kIndefinite},
      {std::numeric_limits<rtl::Extended>::quiet_NaN(), kIndefinite},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::Round(c.value), c.expected) << static_cast<double>(c.value);
}

#if !VELMORAT_SOFT_EXTENDED
// On the x87 Round is llrintl's instruction inlined: the same integer for every value.
TEST(RoundTest, SameAsTheCLibrary) {
  for (int i = -100000; i <= 100000; ++i) {
    // Quarter steps land on ties and the small term moves them off: i = 2 gives 0.5000002, which
    // must become 1.
    const rtl::Extended v = i * 0.25L + i * 1e-7L;
    ASSERT_EQ(rtl::Round(v), std::llrintl(v)) << i;
  }
}
#endif

}  // namespace
