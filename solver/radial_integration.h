#pragma once

#include <cstdint>

#include "angular_momentum.h"
#include "solver_state.h"
#include "wave_curve_sink.h"
#include "wave_shape.h"

namespace solver {

// Why a run ended.
enum class StopReason { RadiusLimit, CurveLimit, ColumnLimit };

// What a run did besides filling the state: the number of loop steps, the rule that ended it and
// the shape of its curve.
struct RunSummary {
  std::int32_t loopSteps = 0;
  StopReason stop = StopReason::RadiusLimit;
  WaveShape shape;
};

// The last column a run may pass: ln(position) × (−180.6) + 1150.9, in extended precision.
rtl::Extended ColumnLimit(std::int32_t scrollBar2Position);

// Integrates the radial equation outward from the nucleus for Energy and AngularMomentumL,
// hands one curve point per pixel column to `sink` and fills RadialProbColumns,
// DensityColumns, LastColumn and RadialProbMax. Allocates nothing.
RunSummary IntegrateRadialEquation(SolverState& state, const ScaleSet& scales, WaveCurveSink& sink,
                                   std::int32_t scrollBar2Position);

}  // namespace solver
