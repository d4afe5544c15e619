#pragma once

#include <optional>
#include <string>

#include "solver/radius_scale.h"

namespace plots {

// What the read-out box shows while the pointer is outside the plot: seven blanks.
inline constexpr const char* kBlankReadout = "       ";

// The radius under the pointer at column x of a plot, in the chosen unit: nanometres with two
// decimals (x / 250), Bohr radii with one (x / 13.2294). Nothing when no unit is chosen.
std::optional<std::string> RadiusReadout(int x, solver::RadiusUnitChoice unit);

}  // namespace plots
