/*
 * Derives the spectral lines that a set of brackets allows and holds the table of measured ones to
 * compare them with. SpectralLines pairs the brackets, turns the widest and narrowest energy gaps
 * into wavelengths and sorts the result; MeasuredLineOf finds a table entry by its two n.
 */
#include "spectral_lines.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace spectrum {

namespace {

constexpr double kBohrRydberg = 13.6;  // eV

// NIST ASD, H I lines (Kramida, Ralchenko, Reader and the NIST ASD team), rounded to 0.01 nm
// (Paschen to 0.1 nm).
constexpr std::array<MeasuredLine, 12> kMeasured{{
    {"Lyman-alpha", 2, 1, 121.57},
    {"Lyman-beta", 3, 1, 102.57},
    {"Lyman-gamma", 4, 1, 97.25},
    {"Lyman-delta", 5, 1, 94.97},
    {"H-alpha", 3, 2, 656.28},
    {"H-beta", 4, 2, 486.13},
    {"H-gamma", 5, 2, 434.05},
    {"H-delta", 6, 2, 410.17},
    {"Paschen-alpha", 4, 3, 1875.1},
    {"Paschen-beta", 5, 3, 1281.8},
    {"Paschen-gamma", 6, 3, 1093.8},
    {"Paschen-delta", 7, 3, 1004.9},
}};

}  // namespace

double BohrLevel(int n) { return -kBohrRydberg / (n * n); }

std::span<const MeasuredLine> MeasuredLines() { return kMeasured; }

// The pointer refers to the constant table and stays valid for the whole run; null means no entry.
const MeasuredLine* MeasuredLineOf(int upperN, int lowerN) {
  for (const MeasuredLine& line : kMeasured) {
    if (line.UpperN == upperN && line.LowerN == lowerN) return &line;
  }
  return nullptr;
}

std::vector<SpectralLine> SpectralLines(std::span<const LevelBracket> brackets) {
  std::vector<SpectralLine> lines;
  for (const LevelBracket& lower : brackets) {
    for (const LevelBracket& upper : brackets) {
      if (upper.N <= lower.N || std::abs(upper.L - lower.L) != 1) continue;
      // Energies are negative, so upper.Upper less lower.Lower is the widest gap. With 1s at
      // -13.6109843 to -13.6109842 and 2p at -3.4036961 to -3.4036960 it is 10.2072883 eV, about
      // 121.47 nm.
      const double widest = ElectronVolts(upper.Upper) - ElectronVolts(lower.Lower);
      const double narrowest = ElectronVolts(upper.Lower) - ElectronVolts(lower.Upper);
      if (narrowest <= 0) continue;  // overlapping brackets give no wavelength
      lines.push_back({upper, lower, Wavelength(widest), Wavelength(narrowest)});
    }
  }
  std::sort(lines.begin(), lines.end(), [](const SpectralLine& a, const SpectralLine& b) {
    if (a.Lower.N != b.Lower.N) return a.Lower.N < b.Lower.N;
    if (a.Upper.N != b.Upper.N) return a.Upper.N < b.Upper.N;
    if (a.Lower.L != b.Lower.L) return a.Lower.L < b.Lower.L;
    return a.Upper.L < b.Upper.L;
  });
  return lines;
}

}  // namespace spectrum
