/*
 * Chooses the mass from l and the slider position, before the integration builds its coefficients.
 */
#include "centrifugal_mass.h"

#include "constants.h"

namespace solver {

void ApplyCentrifugalMassRule(SolverState& state, std::int32_t scrollBar2Position) {
  // Reset first, so the mass of an earlier run never carries over.
  state.CentrifugalMass = constants::ElectronMass;
  if (state.AngularMomentumL == 1 && scrollBar2Position > 10) {
    state.CentrifugalMass = constants::CentrifugalMassL1;
  }
  if (state.AngularMomentumL == 2 && scrollBar2Position > 10) {
    state.CentrifugalMass = constants::CentrifugalMassL2;
  }
}

}  // namespace solver
