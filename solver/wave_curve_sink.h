#pragma once

#include <cstdint>

namespace solver {

// Receives the points of the wave-function curve in pixels of the plot (x right, y down).
class WaveCurveSink {
 public:
  // The first point of the run's polyline.
  virtual void CurveStart(std::int32_t x, std::int32_t y) = 0;
  // The next point, once per new pixel column in increasing column order.
  virtual void CurvePoint(std::int32_t x, std::int32_t y) = 0;

 protected:
  ~WaveCurveSink() = default;
};

}  // namespace solver
