#pragma once

#include <algorithm>
#include <memory>

#include "solver/solver_state.h"

// A record whose last run left `sample` in every column below `lastColumn`, as both quantities,
// with that sample as the radial maximum.
inline std::unique_ptr<solver::SolverState> FlatSamples(std::int32_t sample, std::int32_t lastColumn,
                                                        std::int32_t l, double zoomFactor) {
  auto state = std::make_unique<solver::SolverState>();
  std::fill(state->RadialProbColumns.begin(), state->RadialProbColumns.end(), sample);
  std::fill(state->DensityColumns.begin(), state->DensityColumns.end(), sample);
  state->LastColumn = lastColumn;
  state->RadialProbMax = sample;
  state->DensityNorm = sample;
  state->AngularMomentumL = l;
  state->ZoomFactor = zoomFactor;
  return state;
}
