#pragma once

#include <cstdint>
#include <memory>

#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"

// Keeps a run's points from being optimised away without drawing them.
class CountingSink final : public solver::WaveCurveSink {
 public:
  void CurveStart(std::int32_t x, std::int32_t y) override { sum = x + y; }
  void CurvePoint(std::int32_t x, std::int32_t y) override { sum += x ^ y; }
  std::int64_t sum = 0;
};

// One slider setting and l, set up once so that only the integration is timed.
class PreparedRun {
 public:
  PreparedRun(solver::EnergySliders sliders, int l)
      : scales_(solver::ScaleSetFor(l)), scrollBar2_(sliders.ScrollBar2) {
    solver::InitSolverConstants(*state_);
    state_->AngularMomentumL = l;
    solver::UpdateEnergy(*state_, sliders, ',');
  }

  solver::RunSummary Run() { return solver::IntegrateRadialEquation(*state_, scales_, sink, scrollBar2_); }
  const solver::SolverState& State() const { return *state_; }

  CountingSink sink;

 private:
  std::unique_ptr<solver::SolverState> state_ = std::make_unique<solver::SolverState>();
  solver::ScaleSet scales_;
  std::int32_t scrollBar2_;
};
