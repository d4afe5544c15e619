#pragma once

#include <array>

#include "solver/solver_state.h"

namespace orbital {

// The states of the six zoom buttons, from the widest view (RadioButton1) to the strongest
// magnification (RadioButton6).
using ZoomButtons = std::array<bool, 6>;

// ZoomFactor of each zoom button, in the same order.
inline constexpr std::array<double, 6> kZoomFactors{10, 8, 6, 4, 2, 1};

// Sets ZoomFactor from the checked zoom button; keeps it when none is checked.
void ApplyZoomSelection(solver::SolverState& state, const ZoomButtons& checked);

}  // namespace orbital
