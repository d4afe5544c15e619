#include "solver/energy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/rtl/float_to_str.h"

namespace solver {
namespace {

struct EnergyTextCase {
  EnergySliders sliders;
  const char* text;  // with a comma as separator
};

TEST(UpdateEnergyTest, ShowsTheSliderDigits) {
  const EnergyTextCase cases[] = {
      {{140, 0, 0, 0}, " -14,0000000 eV"},    {{5, 0, 0, 0}, " -0,5000000 eV"},
      {{150, 99, 99, 99}, " -15,0999999 eV"}, {{136, 5, 7, 3}, " -13,6050703 eV"},
      {{136, 10, 98, 41}, " -13,6109841 eV"},
  };
  for (const auto& c : cases) {
    SolverState state;
    EXPECT_EQ(UpdateEnergy(state, c.sliders, ','), c.text);
  }
}

TEST(UpdateEnergyTest, DefaultEnergyInJouleAndPointSeparator) {
  SolverState state;
  EXPECT_EQ(UpdateEnergy(state, {140, 0, 0, 0}, '.'), " -14.0000000 eV");
  EXPECT_NEAR(static_cast<double>(state.Energy), -2.2430470468e-18, 1e-28);
}

// The text is the slider digits themselves for every position: no stray digit from rounding.
TEST(UpdateEnergyTest, NoStrayDigitsOverTheSliderRanges) {
  const int fine[] = {0, 1, 5, 9, 10, 49, 50, 51, 90, 98, 99};
  SolverState state;
  for (int s2 = 5; s2 <= 150; ++s2) {
    for (int s3 : fine) {
      for (int s4 : fine) {
        for (int s5 : {0, 1, 50, 99}) {
          char expected[40];
          std::snprintf(expected, sizeof expected, " -%d,%d%02d%02d%02d eV", s2 / 10, s2 % 10, s3, s4, s5);
          ASSERT_EQ(UpdateEnergy(state, {s2, s3, s4, s5}, ','), expected);
        }
      }
    }
  }
}

struct TwoDecimalsCase {
  EnergySliders sliders;
  const char* text;
};

// The info line of the orbital view shows the energy with two decimals.
TEST(UpdateEnergyTest, TwoDecimalsRoundOnTheDecimalDigits) {
  const TwoDecimalsCase cases[] = {
      {{140, 25, 0, 0}, "-14,03"},  // -14.025 eV: a decimal 5 rounds away from zero
      {{140, 5, 0, 0}, "-14,01"},
      {{140, 0, 0, 0}, "-14,00"},
      {{140, 24, 99, 99}, "-14,02"},
  };
  for (const auto& c : cases) {
    SolverState state;
    UpdateEnergy(state, c.sliders, ',');
    EXPECT_EQ(rtl::FloatToStrF(EnergyInElectronVolts(state.Energy), rtl::FloatFormat::ffFixed, 15, 2, ','),
              c.text);
  }
}

}  // namespace
}  // namespace solver
