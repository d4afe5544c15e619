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

class NoCurve final : public WaveCurveSink {
 public:
  void CurveStart(std::int32_t, std::int32_t) override {}
  void CurvePoint(std::int32_t, std::int32_t) override {}
};

// The record after the run that reaches farthest (sliders 5, 0, 0, 0, l = 4, last column 861):
// at zoom 10 it paints the disc of radius 287 pixels, at zoom 1 every pixel.
std::unique_ptr<SolverState> SolvedState(double zoomFactor) {
  auto state = std::make_unique<SolverState>();
  InitSolverConstants(*state);
  const EnergySliders sliders{5, 0, 0, 0};
  LButtonStates buttons{};
  buttons[4] = true;
  const ScaleSet scales = SelectAngularMomentum(*state, buttons);
  UpdateEnergy(*state, sliders, ',');
  NoCurve sink;
  IntegrateRadialEquation(*state, scales, sink, sliders.ScrollBar2);
  state->ZoomFactor = zoomFactor;
  state->DensityNorm = DensityNormFor(sliders.ScrollBar2);
  return state;
}

void Cold(benchmark::State& bench, double zoom, OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  for (auto _ : bench) {
    OrbitalGreys greys;  // no tables yet
    benchmark::DoNotOptimize(greys.Compute(*state, quantity));
  }
  bench.counters["last_column"] = state->LastColumn;
}

void Warm(benchmark::State& bench, double zoom, OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  OrbitalGreys greys;
  greys.Prepare(zoom);
  for (auto _ : bench) benchmark::DoNotOptimize(greys.Compute(*state, quantity));
}

void PixelByPixel(benchmark::State& bench, double zoom, OrbitalQuantity quantity) {
  const auto state = SolvedState(zoom);
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeGreysPixelByPixel(*state, quantity));
}

constexpr auto kDensity = OrbitalQuantity::Density;
constexpr auto kRadial = OrbitalQuantity::RadialProbability;

}  // namespace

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
