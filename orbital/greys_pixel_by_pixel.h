#pragma once

#include "grey_picture.h"
#include "solver/solver_state.h"

namespace orbital {

// The rendering computed pixel by pixel, every step from scratch, rows 1 … 639 top to bottom
// and within them columns 1 … 639: the plain form of the computation, against which the fast
// one is checked and measured. Reads ZoomFactor, AngularMomentumL, LastColumn and the samples
// with their normaliser (DensityNorm or RadialProbMax) from the record.
GreyPicture ComputeGreysPixelByPixel(const solver::SolverState& state, OrbitalQuantity quantity);

}  // namespace orbital
