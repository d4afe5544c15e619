// The greys of one orbital rendering: the first one at a zoom (tables built), the following ones
// (tables reused) and the pixel-by-pixel computation they replace.
#include <benchmark/benchmark.h>

#include <memory>

#include "orbital/greys_pixel_by_pixel.h"
#include "orbital/orbital_greys.h"
#include "solver/angular_momentum.h"
#include "solver/energy.h"
#include "solver/radial_integration.h"

namespace {

// The integration demands a sink for its curve points. These benchmarks need only the record it
// leaves behind, so the points are dropped.
class NoCurve final : public solver::WaveCurveSink {
 public:
  void CurveStart(std::int32_t, std::int32_t) override {}
  void CurvePoint(std::int32_t, std::int32_t) override {}
};

// The record after the run that reaches farthest (sliders 5, 0, 0, 0, l = 4, last column 861):
// at zoom 10 it paints the disc of radius 287 pixels, at zoom 1 every pixel.
std::unique_ptr<solver::SolverState> SolvedState(double zoomFactor) {
  auto state = std::make_unique<solver::SolverState>();
  solver::InitSolverConstants(*state);
  const solver::EnergySliders sliders{5, 0, 0, 0};
  solver::LButtonStates buttons{};
  // The empty braces clear all buttons first, so index 4 is the only one set.
  buttons[4] = true;
  // The integration below takes the returned scales, so l has to be selected before it runs.
  const solver::ScaleSet scales = solver::SelectAngularMomentum(*state, buttons);
  solver::UpdateEnergy(*state, sliders, ',');
  NoCurve sink;
  solver::IntegrateRadialEquation(*state, scales, sink, sliders.ScrollBar2);
  // A pixel spans 0.3 × ZoomFactor columns. At zoom 10 that is 3, so column 861 lies 861 / 3 = 287
  // pixels out; at zoom 1 even the corners stay well below column 861.
  state->ZoomFactor = zoomFactor;
  // The density formula divides by this norm, so it must be set before a density rendering, from
  // the same slider position as the run.
  state->DensityNorm = solver::DensityNormFor(sliders.ScrollBar2);
  return state;
}

// The solver run stays outside the loop. The greys object is made anew inside it, so each
// iteration pays for building the tables as well as for the rendering.
void Cold(benchmark::State& bench, double zoom, orbital::OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  for (auto _ : bench) {
    orbital::OrbitalGreys greys;  // no tables yet
    benchmark::DoNotOptimize(greys.Compute(*state, quantity));
  }
  bench.counters["last_column"] = state->LastColumn;
}

// One greys object serves all iterations, and Prepare gets the same zoom as the record before
// timing starts, which keeps table building out of the measurement.
void Warm(benchmark::State& bench, double zoom, orbital::OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  orbital::OrbitalGreys greys;
  greys.Prepare(zoom);
  for (auto _ : bench) benchmark::DoNotOptimize(greys.Compute(*state, quantity));
}

// The baseline for Cold and Warm: same record and quantity, but no object that could carry tables
// from one iteration to the next.
void PixelByPixel(benchmark::State& bench, double zoom, orbital::OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  for (auto _ : bench) benchmark::DoNotOptimize(orbital::ComputeGreysPixelByPixel(*state, quantity));
}

constexpr auto kDensity = orbital::OrbitalQuantity::Density;
constexpr auto kRadial = orbital::OrbitalQuantity::RadialProbability;

}  // namespace

// UseRealTime goes by wall-clock time, which also covers work done on threads other than the
// measuring one.
BENCHMARK_CAPTURE(Cold, Zoom10Density, 10.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Cold, Zoom10Radial, 10.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Cold, Zoom1Density, 1.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Cold, Zoom1Radial, 1.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Warm, Zoom10Density, 10.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Warm, Zoom10Radial, 10.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Warm, Zoom1Density, 1.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Warm, Zoom1Radial, 1.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PixelByPixel, Zoom10Density, 10.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PixelByPixel, Zoom10Radial, 10.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PixelByPixel, Zoom1Density, 1.0, kDensity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PixelByPixel, Zoom1Radial, 1.0, kRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
