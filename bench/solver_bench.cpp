// One complete radial integration, as every slider step runs it (up to four times per step).
#include <benchmark/benchmark.h>

#include <memory>

#include "counting_sink.h"
#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"

namespace {

void IntegrationRun(benchmark::State& bench, solver::EnergySliders sliders, int l) {
  auto state = std::make_unique<solver::SolverState>();
  solver::InitSolverConstants(*state);
  state->AngularMomentumL = l;
  solver::UpdateEnergy(*state, sliders, ',');
  const solver::ScaleSet scales = solver::ScaleSetFor(l);
  CountingSink sink;
  for (auto _ : bench) {
    const solver::RunSummary summary =
        solver::IntegrateRadialEquation(*state, scales, sink, sliders.ScrollBar2);
    benchmark::DoNotOptimize(summary);
    benchmark::DoNotOptimize(sink.sum);
  }
  bench.counters["last_column"] = state->LastColumn;
}

void BM_DefaultRun(benchmark::State& bench) { IntegrationRun(bench, {140, 0, 0, 0}, 0); }
void BM_LongestRun(benchmark::State& bench) { IntegrationRun(bench, {5, 0, 0, 0}, 4); }

}  // namespace

BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestRun)->Unit(benchmark::kMicrosecond);
