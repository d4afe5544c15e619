#pragma once

#include <cstdint>
#include <string>

#include "solver_state.h"

namespace solver {

// Positions of the four energy sliders: tenths of an eV, then two further decimals each.
struct EnergySliders {
  std::int32_t ScrollBar2 = 140;
  std::int32_t ScrollBar3 = 0;
  std::int32_t ScrollBar4 = 0;
  std::int32_t ScrollBar5 = 0;
};

// Sets Energy from the slider positions and returns the text the energy box shows,
// " -14,0000000 eV" for the defaults with a comma as decimal separator.
std::string UpdateEnergy(SolverState& state, const EnergySliders& sliders, char decimalSeparator);

// The same with the decimal separator of the user's locale.
std::string UpdateEnergy(SolverState& state, const EnergySliders& sliders);

// An energy in J expressed in eV: one extended division by the elementary charge.
rtl::Extended EnergyInElectronVolts(rtl::Extended energy);

}  // namespace solver
