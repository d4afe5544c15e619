// Bohr's levels, the lines between the student's levels and the measured lines beside them.
#include "spectrum/spectral_lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spectrum {
namespace {

// Bohr's level n as a bracket 10⁻⁷ eV wide around it.
LevelBracket BohrBracket(int n, int l) {
  const auto units = static_cast<EnergyUnits>(std::lround(BohrLevel(n) * 1e7));
  return {n, l, units - 1, units};
}

std::vector<LevelBracket> BohrLog() {
  std::vector<LevelBracket> log;
  for (int n = 1; n <= kHighestN; ++n) {
    for (int l = 0; l < n; ++l) log.push_back(BohrBracket(n, l));
  }
  return log;
}

TEST(SpectralLinesTest, BohrsEnergiesGiveTheRydbergFormulasLines) {
  // 1/λ = R (1/n₁² − 1/n₂²) with R = 13,6 eV / hc.
  const double rydberg = 13.6 / kHcInElectronVoltNanometres;
  const std::vector<SpectralLine> lines = SpectralLines(BohrLog());
  ASSERT_FALSE(lines.empty());
  for (const SpectralLine& line : lines) {
    const double n1 = line.Lower.N;
    const double n2 = line.Upper.N;
    const double expected = 1 / (rydberg * (1 / (n1 * n1) - 1 / (n2 * n2)));
    EXPECT_LE(line.ShortestNm, line.LongestNm);
    EXPECT_NEAR(line.ShortestNm / expected, 1, 1e-6) << n2 << " → " << n1;
    EXPECT_NEAR(line.LongestNm / expected, 1, 1e-6) << n2 << " → " << n1;
  }
}

TEST(SpectralLinesTest, OnlyTransitionsThatChangeLByOne) {
  const std::vector<SpectralLine> lines = SpectralLines(BohrLog());
  for (const SpectralLine& line : lines) {
    EXPECT_EQ(std::abs(line.Upper.L - line.Lower.L), 1);
    EXPECT_GT(line.Upper.N, line.Lower.N);
  }
  // 2s and 1s alone give no line; 2p and 1s give Lyman-alpha.
  EXPECT_TRUE(SpectralLines(std::vector{BohrBracket(1, 0), BohrBracket(2, 0)}).empty());
  EXPECT_EQ(SpectralLines(std::vector{BohrBracket(1, 0), BohrBracket(2, 1)}).size(), 1u);
}

TEST(SpectralLinesTest, BalmerLinesAgreeWithNistWithinWhatTheConstantsAllow) {
  // Bohr's 13,6 eV is given to three digits: with the reduced mass hydrogen's value is 13,598 eV
  // (1,2·10⁻⁴ lower), and NIST gives the visible lines in air (2,8·10⁻⁴ shorter than in vacuum).
  // Together Bohr's lines lie 1,5·10⁻⁴ to 1,8·10⁻⁴ above the measured ones: within 3·10⁻⁴.
  const std::vector<SpectralLine> lines = SpectralLines(BohrLog());
  int compared = 0;
  for (const SpectralLine& line : lines) {
    if (line.Lower.N != 2) continue;
    const MeasuredLine* measured = MeasuredLineOf(line.Upper.N, 2);
    ASSERT_NE(measured, nullptr);
    EXPECT_NEAR(line.ShortestNm / measured->Nanometres, 1, 3e-4) << measured->Name;
    ++compared;
  }
  EXPECT_GT(compared, 0);
  // H-alpha, -beta and -gamma come from the levels the sliders reach; H-delta needs n = 6.
  for (int upper : {3, 4, 5}) {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const SpectralLine& l) { return l.Upper.N == upper && l.Lower.N == 2; }));
  }
}

TEST(SpectralLinesTest, TheStudentsBracketsGiveIntervals) {
  // 2p between −3,4036961 and −3,4036960 eV, 1s between −13,6109843 and −13,6109842 eV.
  const std::vector<SpectralLine> lines =
      SpectralLines(std::vector<LevelBracket>{{1, 0, -136109843, -136109842}, {2, 1, -34036961, -34036960}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].ShortestNm, kHcInElectronVoltNanometres / (13.6109843 - 3.4036960), 1e-9);
  EXPECT_NEAR(lines[0].LongestNm, kHcInElectronVoltNanometres / (13.6109842 - 3.4036961), 1e-9);
  EXPECT_LT(lines[0].ShortestNm, lines[0].LongestNm);
}

TEST(SpectralLinesTest, BohrsLevels) {
  EXPECT_DOUBLE_EQ(BohrLevel(1), -13.6);
  EXPECT_DOUBLE_EQ(BohrLevel(2), -3.4);
  EXPECT_NEAR(kHcInElectronVoltNanometres, 1239.84186, 1e-5);
}

}  // namespace
}  // namespace spectrum
