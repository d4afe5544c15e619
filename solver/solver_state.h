#pragma once

#include <array>
#include <cstdint>

#include "platform/rtl/extended.h"

namespace solver {

// Number of elements of the per-column sample arrays (indices 0 to 3200).
inline constexpr int kSampleColumns = 3201;

// The record every computation works on: constants, energy, l, the working values of the
// integration and the per-pixel-column samples of the last run. Starts with every field zero.
struct SolverState {
  rtl::Extended TwoMOverHbarSq = 0;    // 2m/ħ² = 8π²·mₑ/h², 1/(J·m²)
  rtl::Extended CoulombTerm = 0;       // e²/(4πε₀), J·m
  rtl::Extended Psi = 0;               // Ψ(r) of the current step
  rtl::Extended DPsi = 0;              // dΨ/dr
  rtl::Extended D2Psi = 0;             // d²Ψ/dr²
  rtl::Extended Radius = 0;            // r, m
  rtl::Extended Step = 0;              // dr, m
  rtl::Extended Energy = 0;            // E, J, negative
  rtl::Extended RadialProbSample = 0;  // 4π·Ψ²·r² × RadialProbScale of the current step
  rtl::Extended DensitySample = 0;     // Ψ² × DensityScale of the current step
  std::array<std::int32_t, kSampleColumns> RadialProbColumns{};
  std::array<std::int32_t, kSampleColumns> DensityColumns{};
  std::int32_t LastColumn = 0;     // column reached when the last run stopped
  std::int32_t RadialProbMax = 0;  // largest RadialProbColumns element of the last run, ≥ 0
  std::int32_t DensityNorm = 0;    // divisor of the density views
  double ZoomFactor = 0;           // zoom of the orbital view: 10, 8, 6, 4, 2 or 1
  bool OrbitalPanelClosed = false;
  bool RadialModeSelected = false;
  std::int32_t AngularMomentumL = 0;  // l, 0 to 4
  rtl::Extended CentrifugalMass = 0;  // M of the centrifugal term l(l+1)ħ²/(2Mr²), kg
};

// The divisor of the density views for the energy slider's position (tenths of an eV):
// 200 at position 5, 4550 at position 150.
inline std::int32_t DensityNormFor(std::int32_t scrollBar2Position) { return scrollBar2Position * 30 + 50; }

// Sets CentrifugalMass to the electron mass, computes TwoMOverHbarSq from it and stores
// CoulombTerm. Called once at start-up before any other use of the record.
void InitSolverConstants(SolverState& state);

}  // namespace solver
