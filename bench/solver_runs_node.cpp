// The solver benchmarks without Google Benchmark, for builds that have none (WebAssembly under
// Node): the default and the longest run, each repeated, the median time per run printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "prepared_run.h"

namespace {

double MedianMicroseconds(solver::EnergySliders sliders, int l, int repetitions) {
  PreparedRun run(sliders, l);
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run.Run();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("  (checksum %lld)\n", static_cast<long long>(run.sink.sum));
  return times[times.size() / 2];
}

}  // namespace

int main() {
  std::printf("DefaultRun  median %8.0f us\n", MedianMicroseconds({140, 0, 0, 0}, 0, 301));
  std::printf("LongestRun  median %8.0f us\n", MedianMicroseconds({5, 0, 0, 0}, 4, 101));
}
