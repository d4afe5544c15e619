// The solver benchmarks without Google Benchmark, for builds that have none (WebAssembly under
// Node): the default and the longest run, each repeated, the median time per run printed; and the
// time of one extended operation that waits for the one before, the floor of a run's time: a step
// of the integration is a chain of six such operations from Ψ′ to the next Ψ′ (Ψ′ × h, + Ψ, × the
// step's factor, the difference, × h, + Ψ′), the rest of its work does not wait for them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/rtl/round.h"
#include "prepared_run.h"

namespace {

double MedianMicroseconds(solver::EnergySliders sliders, int l, int repetitions) {
  PreparedRun run(sliders, l);
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run.Run();
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("  (checksum %lld)\n", static_cast<long long>(run.sink.sum));
  return times[times.size() / 2];
}

// A chain of multiplications and additions, each waiting for the one before, as the integration's
// chain is: the median time of one operation, in nanoseconds.
double MedianDependentOperationNanoseconds(int repetitions) {
  constexpr int kPairs = 100'000;
  volatile double seed = 1e-13;  // the factors unknown to the compiler: nothing is folded
  const rtl::Extended step = static_cast<double>(seed);
  const rtl::Extended factor = static_cast<double>(seed) * 1e13 + 1e-9;
  std::vector<double> times;
  rtl::Extended x = 1;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    for (int pair = 0; pair < kPairs; ++pair) {
      x = x * factor;
      x = x + step;
    }
    times.push_back(
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        (2 * kPairs));
  }
  std::printf("  (checksum %lld)\n", static_cast<long long>(rtl::Round(x)));
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  std::printf("DefaultRun  median %8.0f us\n", MedianMicroseconds({140, 0, 0, 0}, 0, 301));
  std::printf("LongestRun  median %8.0f us\n", MedianMicroseconds({5, 0, 0, 0}, 4, 101));
  std::printf("DependentOperation  median %6.1f ns (the longest run's chain: %d operations)\n",
              MedianDependentOperationNanoseconds(51), 6 * 34'421);
}
