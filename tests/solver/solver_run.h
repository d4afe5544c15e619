#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"

// Records every point the integration hands out.
class RecordingSink final : public WaveCurveSink {
 public:
  using Point = std::pair<int, int>;
  void CurveStart(std::int32_t x, std::int32_t y) override { points.assign(1, {x, y}); }
  void CurvePoint(std::int32_t x, std::int32_t y) override { points.emplace_back(x, y); }
  std::vector<Point> points;
};

// One solver run as the window does it: l, energy, integration.
struct SolverRun {
  RunSummary summary;
  RecordingSink sink;
};

inline SolverRun RunSolver(SolverState& state, const EnergySliders& sliders, int l) {
  LButtonStates buttons{};
  buttons[l] = true;
  const ScaleSet scales = SelectAngularMomentum(state, buttons);
  UpdateEnergy(state, sliders, '.');
  SolverRun run;
  run.summary = IntegrateRadialEquation(state, scales, run.sink, sliders.ScrollBar2);
  return run;
}

// A freshly initialised state on the heap (it holds two arrays of 3201 elements).
inline std::unique_ptr<SolverState> FreshState() {
  auto state = std::make_unique<SolverState>();
  InitSolverConstants(*state);
  return state;
}
