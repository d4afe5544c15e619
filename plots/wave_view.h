#pragma once

#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/paint_box.h"
#include "radius_axes.h"
#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"
#include "solver/repeated_run.h"
#include "solver/solver_state.h"
#include "wave_curve_columns.h"

namespace plots {

// What a solver run reads from the window: the l buttons, the energy sliders, the axis unit.
struct WaveRunSettings {
  solver::LButtonStates LButtons{true, false, false, false, false};
  solver::EnergySliders Sliders;
  solver::RadiusUnitChoice Unit;
};

// The surface of the wave-function plot, the image that keeps its last picture, and the last run,
// which a run with the same inputs repeats instead of integrating again.
struct WaveView {
  ui::TPaintBox& PaintBox2;
  ui::TBitmap& WaveImage;
  solver::RepeatedRun& LastRun;
};

struct WaveRunResult {
  std::string EnergyText;  // what the energy box shows
  solver::RunSummary Summary;
};

// One solver run with its plot: picks l and its scales, clears the surface, draws the axis,
// sets the blue 2-pixel pen, computes the energy, integrates while drawing the curve and
// copies the finished plot into WaveImage.
WaveRunResult SolveRadialEquation(solver::SolverState& state, const WaveRunSettings& settings,
                                  WaveView& view);
// The same, recording the curve's point of each pixel column in `curve` as it is drawn.
WaveRunResult SolveRadialEquation(solver::SolverState& state, const WaveRunSettings& settings, WaveView& view,
                                  WaveCurveColumns& curve);

}  // namespace plots
