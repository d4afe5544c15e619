#pragma once

#include <cstdint>

#include "solver/wave_curve_sink.h"

// Keeps a run's points from being optimised away without drawing them.
class CountingSink final : public solver::WaveCurveSink {
 public:
  void CurveStart(std::int32_t x, std::int32_t y) override { sum = x + y; }
  void CurvePoint(std::int32_t x, std::int32_t y) override { sum += x ^ y; }
  std::int64_t sum = 0;
};
