#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "eigenvalue_log.h"

namespace spectrum {

// h·c in eV·nm from the program's constants: h = 6.62606876e-34 J·s and e = 1.602176462e-19 C,
// with c = 299 792 458 m/s exactly.
inline constexpr double kHcInElectronVoltNanometres = 6.62606876e-34 * 299792458.0 / 1.602176462e-19 * 1e9;

// Bohr's level n: −13,6 eV / n².
double BohrLevel(int n);

// The energy in eV.
inline double ElectronVolts(EnergyUnits energy) { return energy * 1e-7; }

// The wavelength in nm of a photon of `electronVolts`.
inline double Wavelength(double electronVolts) { return kHcInElectronVoltNanometres / electronVolts; }

// A hydrogen line as measured: NIST Atomic Spectra Database (https://physics.nist.gov/asd), H I.
// Wavelengths in vacuum below 200 nm, in air above, as the database gives them.
struct MeasuredLine {
  std::string_view Name;  // "H-alpha", "Lyman-alpha", …
  int UpperN;
  int LowerN;
  double Nanometres;
};

// Lyman, Balmer and Paschen, the first four lines of each series.
std::span<const MeasuredLine> MeasuredLines();

// The measured line from level upperN to lowerN, if it is one of MeasuredLines().
const MeasuredLine* MeasuredLineOf(int upperN, int lowerN);

// A line the student's levels give: a transition with Δl = ±1 from a higher to a lower n. Its
// wavelength follows from the two brackets: the shortest from the widest energy difference.
struct SpectralLine {
  LevelBracket Upper;
  LevelBracket Lower;
  double ShortestNm = 0;
  double LongestNm = 0;
};

// Every line between the brackets, by the lower level's n, then the upper's, then their l.
std::vector<SpectralLine> SpectralLines(std::span<const LevelBracket> brackets);

// The visible light, in nm.
inline constexpr double kVisibleFrom = 380;
inline constexpr double kVisibleTo = 750;

}  // namespace spectrum
