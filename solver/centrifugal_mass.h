#pragma once

#include <cstdint>

#include "solver_state.h"

namespace solver {

// Picks the mass of the centrifugal term for the run: a reduced mass for l = 1 and l = 2 while
// ScrollBar2 stands above 10 (a binding energy of 1.1 eV or more), the electron mass otherwise.
void ApplyCentrifugalMassRule(SolverState& state, std::int32_t scrollBar2Position);

}  // namespace solver
