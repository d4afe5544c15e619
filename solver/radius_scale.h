#pragma once

#include "platform/rtl/extended.h"

namespace solver {

// A solver column is one pixel column of the 840-pixel plots: column = Round(r × 2.5·10¹¹ m⁻¹).
inline constexpr rtl::Extended kColumnsPerMetre = 2.5e11L;
// The same per nanometre and per Bohr radius (0.0529177 nm), as the read-out and the axes use them.
inline constexpr int kColumnsPerNanometre = 250;
inline constexpr rtl::Extended kColumnsPerBohrRadius = 13.2294L;

// The unit chosen for showing radii: the checked states of the "nm" and "a₀" buttons.
// Exactly one is checked in the window; each is tested on its own.
struct RadiusUnitChoice {
  bool Nanometres = true;
  bool BohrRadii = false;
};

}  // namespace solver
