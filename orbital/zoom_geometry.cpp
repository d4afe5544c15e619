/*
 * Builds the lookup tables of one zoom: the constructor finds the distinct offsets and sizes the
 * tables, then rows are filled either in order through FillNextRows or in parallel bands by
 * BuildZoomGeometry.
 */
#include "zoom_geometry.h"

#include <algorithm>

#include "parallel_rows.h"

namespace orbital {

ZoomGeometryBuilder::ZoomGeometryBuilder(double zoomFactor) : zoomFactor_(zoomFactor) {
  const rtl::Extended scale = PixelScale(zoomFactor);
  std::array<std::int32_t, kOrbitalSize> offsets{};
  for (int c = 0; c < kOrbitalSize; ++c) offsets[c] = PixelOffset(scale, c);
  // At zoom 1 the offsets run from −96 to 96, so 193 distinct values give 37,249 pairs in place of
  // 409,600 pixels.
  distinct_.assign(offsets.begin(), offsets.end());
  std::sort(distinct_.begin(), distinct_.end());
  distinct_.erase(std::unique(distinct_.begin(), distinct_.end()), distinct_.end());

  geometry_.DistinctOffsets = static_cast<std::int32_t>(distinct_.size());
  for (int c = 0; c < kOrbitalSize; ++c) {
    geometry_.OffsetIndex[c] = static_cast<std::int32_t>(
        std::lower_bound(distinct_.begin(), distinct_.end(), offsets[c]) - distinct_.begin());
  }
  const std::size_t pairs = distinct_.size() * distinct_.size();
  // Sized in full beforehand, so that threads filling different rows never move the storage.
  geometry_.Columns.resize(pairs);
  geometry_.Cosines.resize(pairs);
}

// Leaves nextRow_ alone, so Done tells only of rows filled through FillNextRows.
void ZoomGeometryBuilder::FillRow(int j) {
  const std::int32_t dy = distinct_[j];
  const std::size_t rowStart = static_cast<std::size_t>(j) * geometry_.DistinctOffsets;
  for (std::int32_t i = 0; i < geometry_.DistinctOffsets; ++i) {
    const std::int32_t dx = distinct_[i];
    geometry_.Columns[rowStart + i] = SampleColumn(dx, dy);
    geometry_.Cosines[rowStart + i] = PolarCosine(dx, dy);
  }
}

bool ZoomGeometryBuilder::FillNextRows(int count) {
  const int end = std::min(Rows(), nextRow_ + std::max(count, 0));
  for (; nextRow_ < end; ++nextRow_) FillRow(nextRow_);
  return Done();
}

ZoomGeometry BuildZoomGeometry(double zoomFactor, const std::atomic<bool>* stop) {
  ZoomGeometryBuilder builder(zoomFactor);
  ForEachRowBand(0, builder.Rows(), [&](int first, int last) {
    for (int j = first; j < last; ++j) {
      // Ends this band only; each band checks the flag for itself.
      if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
      builder.FillRow(j);
    }
  });
  // A set flag discards the tables even if every row was filled, since a band that stopped early
  // leaves no other sign.
  if (stop != nullptr && stop->load()) throw ZoomGeometryStopped{};
  return builder.Take();
}

}  // namespace orbital
