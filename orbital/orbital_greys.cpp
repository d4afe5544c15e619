#include "orbital_greys.h"

#include <algorithm>
#include <vector>

#include "grey_value.h"
#include "parallel_rows.h"

using rtl::Extended;

namespace {

// The first part of the formula, per sample column below the limit.
std::vector<Extended> SampleFactors(const SolverState& state, OrbitalQuantity quantity, std::int32_t limit) {
  std::vector<Extended> factors(static_cast<std::size_t>(std::max(limit, 0)));
  for (std::int32_t r = 0; r < limit; ++r) {
    factors[r] = quantity == OrbitalQuantity::Density
                     ? DensitySampleFactor(state.DensityNorm, state.DensityColumns[r])
                     : RadialSampleFactor(state.RadialProbMax, state.RadialProbColumns[r]);
  }
  return factors;
}

template <int L, OrbitalQuantity Quantity>
void ComputeRows(const ZoomGeometry& geometry, const std::vector<Extended>& factors, double w, int first,
                 int last, GreyPicture& picture) {
  const auto limit = static_cast<std::int32_t>(factors.size());
  for (int y = first; y < last; ++y) {
    const std::int32_t rowPairs = geometry.OffsetIndex[y] * geometry.DistinctOffsets;
    std::uint8_t* row = &picture.At(0, y);
    for (int x = 1; x < kOrbitalSize; ++x) {
      const std::int32_t pair = rowPairs + geometry.OffsetIndex[x];
      const std::int32_t r = geometry.Columns[pair];
      if (r >= limit) continue;
      const double p = Legendre<L>(geometry.Cosines[pair]);
      const Extended q =
          Quantity == OrbitalQuantity::Density ? DensityQ(factors[r], p, L) : RadialQ(factors[r], p, w);
      row[x] = GreyOf(q);
    }
  }
}

template <OrbitalQuantity Quantity>
void ComputeRowsForL(std::int32_t l, const ZoomGeometry& geometry, const std::vector<Extended>& factors,
                     double w, int first, int last, GreyPicture& picture) {
  switch (l) {
    case 0:
      return ComputeRows<0, Quantity>(geometry, factors, w, first, last, picture);
    case 1:
      return ComputeRows<1, Quantity>(geometry, factors, w, first, last, picture);
    case 2:
      return ComputeRows<2, Quantity>(geometry, factors, w, first, last, picture);
    case 3:
      return ComputeRows<3, Quantity>(geometry, factors, w, first, last, picture);
    case 4:
      return ComputeRows<4, Quantity>(geometry, factors, w, first, last, picture);
    default:
      return;  // l is always 0 … 4
  }
}

}  // namespace

const ZoomGeometry& OrbitalGreys::GeometryOf(double zoomFactor) {
  {
    std::lock_guard lock(mutex_);
    if (auto found = geometries_.find(zoomFactor); found != geometries_.end()) return *found->second;
  }
  auto geometry = std::make_unique<const ZoomGeometry>(BuildZoomGeometry(zoomFactor));
  std::lock_guard lock(mutex_);
  // Should another thread have stored the same zoom meanwhile, its (identical) tables stay.
  return *geometries_.try_emplace(zoomFactor, std::move(geometry)).first->second;
}

void OrbitalGreys::Prepare(double zoomFactor) { GeometryOf(zoomFactor); }

GreyPicture OrbitalGreys::Compute(const SolverState& state, OrbitalQuantity quantity) {
  const ZoomGeometry& geometry = GeometryOf(state.ZoomFactor);
  const std::int32_t limit = std::min(state.LastColumn, kSampleColumns);
  const std::vector<Extended> factors = SampleFactors(state, quantity, limit);
  const std::int32_t l = state.AngularMomentumL;
  const double w = RadialWeight(l);
  GreyPicture picture;
  ForEachRowBand(1, kOrbitalSize, [&](int first, int last) {
    if (quantity == OrbitalQuantity::Density) {
      ComputeRowsForL<OrbitalQuantity::Density>(l, geometry, factors, w, first, last, picture);
    } else {
      ComputeRowsForL<OrbitalQuantity::RadialProbability>(l, geometry, factors, w, first, last, picture);
    }
  });
  return picture;
}
