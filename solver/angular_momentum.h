#pragma once

#include <array>

#include "solver_state.h"

namespace solver {

// Per-l scale factors, each the double nearest to its decimal and used at that exact value.
struct ScaleSet {
  double RadialProbScale;  // brings 4π·Ψ²·r² into integer range
  double DensityScale;     // brings Ψ² into integer range
  double CurveScale;       // Ψ in pixels of the wave-function plot
};

inline constexpr int kAngularMomentumCount = 5;

// Selection states of the l buttons RadioButton7 … RadioButton11 (l = 0 … 4).
using LButtonStates = std::array<bool, kAngularMomentumCount>;

// The scale factors of l (0 … 4).
ScaleSet ScaleSetFor(int l);

// Sets AngularMomentumL from the l buttons, read in order, and returns that l's scale factors.
// With no button selected l stays as it was.
ScaleSet SelectAngularMomentum(SolverState& state, const LButtonStates& selected);

}  // namespace solver
