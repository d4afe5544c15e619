#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"

// Records every point the integration hands out.
class RecordingSink final : public solver::WaveCurveSink {
 public:
  using Point = std::pair<int, int>;
  void CurveStart(std::int32_t x, std::int32_t y) override { points.assign(1, {x, y}); }
  void CurvePoint(std::int32_t x, std::int32_t y) override { points.emplace_back(x, y); }
  std::vector<Point> points;
};

// One solver run as the window does it: l, energy, integration.
struct SolverRun {
  solver::RunSummary summary;
  RecordingSink sink;
};

inline SolverRun RunSolver(solver::SolverState& state, const solver::EnergySliders& sliders, int l) {
  solver::LButtonStates buttons{};
  buttons[l] = true;
  const solver::ScaleSet scales = solver::SelectAngularMomentum(state, buttons);
  solver::UpdateEnergy(state, sliders, '.');
  SolverRun run;
  run.summary = solver::IntegrateRadialEquation(state, scales, run.sink, sliders.ScrollBar2);
  return run;
}

// Every coarse position, and fine settings at the ends and thresholds of the range: the sweep of
// settings the whole-range tests run with every l.
inline std::vector<solver::EnergySliders> SweepSettings() {
  std::vector<solver::EnergySliders> settings;
  for (int coarse = 5; coarse <= 150; ++coarse) settings.push_back({coarse, 0, 0, 0});
  for (int coarse : {5, 10, 11, 15, 34, 136, 150}) {
    for (int fine : {1, 18, 50, 99}) {
      settings.push_back({coarse, fine, 0, 0});
      settings.push_back({coarse, fine, fine, fine});
    }
  }
  return settings;
}

// A freshly initialised state on the heap (it holds two arrays of 3201 elements).
inline std::unique_ptr<solver::SolverState> FreshState() {
  auto state = std::make_unique<solver::SolverState>();
  solver::InitSolverConstants(*state);
  return state;
}
