#pragma once

// The last run's result, kept with the inputs it was computed from. A run depends on nothing but
// these inputs, so a run with the same inputs gives the same points, samples and working values:
// it is handed out from what the last run left instead of being integrated again. One step of the
// coarsest slider with the finer sliders set runs the solver four times for one energy (each
// reset fires its slider's handler); only the first of them integrates.

#include <array>
#include <cstdint>

#include "radial_integration.h"

namespace solver {

class RepeatedRun {
 public:
  // IntegrateRadialEquation, or the last run's result when its inputs were these: the same calls
  // of `sink` and the same values written into `state`.
  RunSummary Integrate(SolverState& state, const ScaleSet& scales, WaveCurveSink& sink,
                       std::int32_t scrollBar2Position);

  // Whether the last call gave the kept result (for the tests).
  bool Repeated() const { return repeated_; }

 private:
  // What the run reads: the energy, l, the constants, the scales and the coarse slider.
  struct Inputs {
    rtl::Extended energy;
    rtl::Extended coulomb;
    rtl::Extended twoMOverHbarSq;
    std::int32_t l;
    ScaleSet scales;
    std::int32_t scrollBar2Position;
  };
  static Inputs InputsOf(const SolverState& state, const ScaleSet& scales, std::int32_t scrollBar2Position);
  static bool Same(const Inputs& a, const Inputs& b);
  // What a run writes into the record: the working values, the maximum, the last column and the
  // array elements up to it.
  static void CopyWritten(const SolverState& from, SolverState& to);

  // Records the points it passes on.
  class Recorder;

  struct Point {
    std::int32_t x;
    std::int32_t y;
  };

  bool kept_ = false;
  bool repeated_ = false;
  Inputs inputs_{};
  RunSummary summary_;
  // What the run wrote into the record.
  SolverState written_;
  // The first point and one for each column 0 … LastColumn.
  std::array<Point, kSampleColumns + 1> points_{};
  std::int32_t pointCount_ = 0;
};

}  // namespace solver
