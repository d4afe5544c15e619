#pragma once

#include <array>
#include <cstdint>

#include "solver/solver_state.h"
#include "solver/wave_curve_sink.h"

namespace plots {

// The points of the last wave-function curve, one per pixel column, as the solver handed them
// out: Y[x] is the row of the point of column x. Kept in place for every run, so recording a run
// allocates nothing.
struct WaveCurveColumns {
  std::array<std::int32_t, solver::kSampleColumns> Y{};
  std::int32_t LastColumn = -1;  // the last column recorded; -1 before the first run
};

// Hands every point on to `next` and records the points of the pixel columns in `columns`. The
// start point (the polyline's MoveTo, at column 1) is not one of them: column 1 gets its own point.
class RecordingCurve final : public solver::WaveCurveSink {
 public:
  RecordingCurve(solver::WaveCurveSink& next, WaveCurveColumns& columns) : next_(next), columns_(columns) {}

  void CurveStart(std::int32_t x, std::int32_t y) override {
    columns_.LastColumn = -1;
    next_.CurveStart(x, y);
  }

  void CurvePoint(std::int32_t x, std::int32_t y) override {
    if (x >= 0 && x < solver::kSampleColumns) {
      columns_.Y[static_cast<std::size_t>(x)] = y;
      columns_.LastColumn = x;
    }
    next_.CurvePoint(x, y);
  }

 private:
  solver::WaveCurveSink& next_;
  WaveCurveColumns& columns_;
};

}  // namespace plots
