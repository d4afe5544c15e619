// The radius under the pointer, in the unit of the axes.
#include "plots/radius_readout.h"

#include <gtest/gtest.h>

#include "decimal_separator.h"

namespace plots {
namespace {

TEST(RadiusReadoutTest, ShowsTheRadiusOfTheColumnInTheChosenUnit) {
  struct Case {
    int x;
    const char* nm;
    const char* bohr;
  };
  const ScopedDecimalSeparator comma(',');
  // One column is 0.004 nm wide, so column 125 gives 0.50 nm. Divided by the Bohr radius of about
  // 0.0529 nm that is 9.449, shown as 9,4. Columns left of zero keep their sign.
  for (const Case c : {Case{0, "0,00", "0,0"}, Case{125, "0,50", "9,4"}, Case{839, "3,36", "63,4"},
                       Case{1, "0,00", "0,1"}, Case{-125, "-0,50", "-9,4"}, Case{1200, "4,80", "90,7"}}) {
    EXPECT_EQ(RadiusReadout(c.x, {true, false}), c.nm) << c.x;
    EXPECT_EQ(RadiusReadout(c.x, {false, true}), c.bohr) << c.x;
  }
}

TEST(RadiusReadoutTest, UsesTheLocaleSeparator) {
  const ScopedDecimalSeparator point('.');
  EXPECT_EQ(RadiusReadout(839, {true, false}), "3.36");
}

TEST(RadiusReadoutTest, WithNoUnitChosenTheBoxKeepsItsText) {
  // With neither unit set the result is an empty optional, which a caller can tell apart from a
  // text to show.
  EXPECT_FALSE(RadiusReadout(100, {false, false}).has_value());
  EXPECT_EQ(std::string(kBlankReadout), "       ");
}

}  // namespace
}  // namespace plots
