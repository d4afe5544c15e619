/*
 * Prepares the constants that the integration reads from the state.
 */
#include "solver_state.h"

#include "constants.h"

namespace solver {

void InitSolverConstants(SolverState& state) {
  state.CentrifugalMass = constants::ElectronMass;
  const rtl::Extended hh = constants::PlanckConstant * constants::PlanckConstant;
  // Keeps the electron mass even when a run later changes CentrifugalMass.
  state.TwoMOverHbarSq = (constants::EightPiSquared * state.CentrifugalMass) / hh;
  state.CoulombTerm = constants::CoulombTerm;
}

}  // namespace solver
