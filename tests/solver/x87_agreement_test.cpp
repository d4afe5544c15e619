// The software logarithm against the x87's (the C library's logl, FYL2X with ln 2) for every
// position of the energy slider. FYL2X is not correctly rounded; where the last bits differ, the
// column limit still ends every run at the same column.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/soft_math.h"
#include "platform/rtl/x87.h"
#include "x87_values.h"

namespace solver {
namespace {

TEST(X87AgreementTest, ColumnLimitsOfEverySliderPositionEndRunsAtTheSameColumn) {
  for (int position = 5; position <= 150; ++position) {
    const long double x87 = rtl::x87::Ln(position);
    const long double soft = x87_values::ToNative(rtl::soft::Ln(position));
    EXPECT_LE(std::fabs(soft - x87), std::ldexp(1.0L, std::ilogb(x87) - 63)) << position;  // one unit
    const long double limitX87 = x87 * -180.6L + 1150.9L;
    const long double limitSoft = soft * -180.6L + 1150.9L;
    // A run ends at the first column above the limit: the same whole part, far from a whole number.
    EXPECT_EQ(std::floor(limitX87), std::floor(limitSoft)) << position;
    EXPECT_GT(limitX87 - std::floor(limitX87), 1e-9L) << position;
    EXPECT_LT(limitX87 - std::floor(limitX87), 1 - 1e-9L) << position;
  }
}

}  // namespace
}  // namespace solver
