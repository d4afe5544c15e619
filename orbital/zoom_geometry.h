#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "pixel_geometry.h"

namespace orbital {

// Everything of the pixel geometry that depends only on the zoom, computed once per zoom.
//
// The pixel offsets take few distinct values at strong magnification (neighbouring pixels share
// them), so the sample column r and the cosine u are kept per pair of distinct offsets.
struct ZoomGeometry {
  // Per pixel column (and row) 0 … 639: the index of its offset among the distinct offsets.
  std::array<std::int32_t, kOrbitalSize> OffsetIndex{};
  std::int32_t DistinctOffsets = 0;
  // Per pair (index of dy × DistinctOffsets + index of dx): r and u.
  std::vector<std::int32_t> Columns;
  std::vector<double> Cosines;
};

// What BuildZoomGeometry throws when it was told to stop before it finished.
struct ZoomGeometryStopped {};

// The tables of one ZoomFactor, computed on all processor cores. Once *stop is set (when given),
// the computation ends within a row and throws ZoomGeometryStopped.
ZoomGeometry BuildZoomGeometry(double zoomFactor, const std::atomic<bool>* stop = nullptr);

}  // namespace orbital
