// One complete radial integration, as every slider step runs it (up to four times per step).
#include <benchmark/benchmark.h>

#include "prepared_run.h"

namespace {

void IntegrationRun(benchmark::State& bench, solver::EnergySliders sliders, int l) {
  PreparedRun run(sliders, l);
  for (auto _ : bench) {
    const solver::RunSummary summary = run.Run();
    benchmark::DoNotOptimize(summary);
    benchmark::DoNotOptimize(run.sink.sum);
  }
  bench.counters["last_column"] = run.State().LastColumn;
}

void BM_DefaultRun(benchmark::State& bench) { IntegrationRun(bench, {140, 0, 0, 0}, 0); }
void BM_LongestRun(benchmark::State& bench) { IntegrationRun(bench, {5, 0, 0, 0}, 4); }

}  // namespace

BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestRun)->Unit(benchmark::kMicrosecond);
