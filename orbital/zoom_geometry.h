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

// The tables of one zoom, filled row of pairs by row of pairs (one row per distinct dy), so that
// the work can be shared among threads or spread over pauses. Rows are independent: any order
// and any split give the same tables.
class ZoomGeometryBuilder {
 public:
  explicit ZoomGeometryBuilder(double zoomFactor);

  double ZoomFactor() const { return zoomFactor_; }
  int Rows() const { return geometry_.DistinctOffsets; }
  // Fills row j of the pairs; rows may be filled by different threads at once.
  void FillRow(int j);

  // The rows in order, for work spread over pauses: the next `count` rows not yet filled (fewer
  // at the end). True once every row is filled.
  bool FillNextRows(int count);
  bool Done() const { return nextRow_ >= Rows(); }

  // The finished tables; the builder is empty afterwards.
  ZoomGeometry Take() { return std::move(geometry_); }

 private:
  double zoomFactor_;
  std::vector<std::int32_t> distinct_;  // the distinct offsets, ascending
  ZoomGeometry geometry_;
  int nextRow_ = 0;
};

// What BuildZoomGeometry throws when it was told to stop before it finished.
struct ZoomGeometryStopped {};

// The tables of one ZoomFactor, computed on all processor cores. Once *stop is set (when given),
// the computation ends within a row and throws ZoomGeometryStopped.
ZoomGeometry BuildZoomGeometry(double zoomFactor, const std::atomic<bool>* stop = nullptr);

}  // namespace orbital
