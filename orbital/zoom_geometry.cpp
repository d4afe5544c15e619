#include "zoom_geometry.h"

#include <algorithm>

#include "parallel_rows.h"

namespace orbital {

ZoomGeometry BuildZoomGeometry(double zoomFactor, const std::atomic<bool>* stop) {
  const rtl::Extended scale = PixelScale(zoomFactor);
  std::array<std::int32_t, kOrbitalSize> offsets{};
  for (int c = 0; c < kOrbitalSize; ++c) offsets[c] = PixelOffset(scale, c);
  std::vector<std::int32_t> distinct(offsets.begin(), offsets.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  ZoomGeometry geometry;
  geometry.DistinctOffsets = static_cast<std::int32_t>(distinct.size());
  for (int c = 0; c < kOrbitalSize; ++c) {
    geometry.OffsetIndex[c] = static_cast<std::int32_t>(
        std::lower_bound(distinct.begin(), distinct.end(), offsets[c]) - distinct.begin());
  }
  const std::size_t pairs = distinct.size() * distinct.size();
  geometry.Columns.resize(pairs);
  geometry.Cosines.resize(pairs);
  ForEachRowBand(0, geometry.DistinctOffsets, [&](int first, int last) {
    for (int j = first; j < last; ++j) {
      if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
      const std::int32_t dy = distinct[j];
      for (std::int32_t i = 0; i < geometry.DistinctOffsets; ++i) {
        const std::int32_t dx = distinct[i];
        const std::size_t pair = static_cast<std::size_t>(j) * geometry.DistinctOffsets + i;
        geometry.Columns[pair] = SampleColumn(dx, dy);
        geometry.Cosines[pair] = PolarCosine(dx, dy);
      }
    }
  });
  if (stop != nullptr && stop->load()) throw ZoomGeometryStopped{};
  return geometry;
}

}  // namespace orbital
