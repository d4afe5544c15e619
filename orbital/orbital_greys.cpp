#include "orbital_greys.h"

#include <algorithm>
#include <vector>

#include "grey_value.h"
#include "parallel_rows.h"
#include "platform/rtl/thread_priority.h"
#include "platform/rtl/threads.h"

namespace orbital {

using rtl::Extended;

namespace {

// The first part of the formula, per sample column below the limit.
std::vector<Extended> SampleFactors(const solver::SolverState& state, OrbitalQuantity quantity,
                                    std::int32_t limit) {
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
      return ComputeRows<-1, Quantity>(geometry, factors, w, first, last, picture);
  }
}

}  // namespace

const ZoomGeometry& OrbitalGreys::GeometryOf(double zoomFactor, const std::atomic<bool>* stop) {
  std::promise<ZoomGeometry> ours;
  std::shared_future<ZoomGeometry> geometry;
  bool computeHere = false;
  {
    std::lock_guard lock(mutex_);
    auto [entry, isNew] = geometries_.try_emplace(zoomFactor);
    if (isNew) entry->second = ours.get_future().share();
    geometry = entry->second;
    computeHere = isNew;
  }
  if (!computeHere) return geometry.get();  // there already, or being computed: wait for it
  try {
    ours.set_value(BuildZoomGeometry(zoomFactor, stop));
  } catch (...) {
    // Leave no broken entry behind: the next rendering tries again.
    {
      std::lock_guard lock(mutex_);
      geometries_.erase(zoomFactor);
    }
    ours.set_exception(std::current_exception());
    throw;
  }
  return geometry.get();
}

void OrbitalGreys::Prepare(double zoomFactor) { GeometryOf(zoomFactor); }

OrbitalGreys::~OrbitalGreys() {
  stopBackground_ = true;
  if (background_.joinable()) background_.join();
}

void OrbitalGreys::PrepareInBackground(std::vector<double> zoomFactors) {
  if constexpr (!rtl::kThreadsAvailable) return;
  if (background_.joinable()) return;
  background_ = std::thread([this, zooms = std::move(zoomFactors)] {
    rtl::LowerCurrentThreadPriority();
    try {
      for (const double zoom : zooms) GeometryOf(zoom, &stopBackground_);
    } catch (...) {
      // Stopped by the destructor, or failed: a rendering computes what is missing itself.
    }
  });
}

GreyPicture OrbitalGreys::Compute(const solver::SolverState& state, OrbitalQuantity quantity) {
  return ComputeGreys(GeometryOf(state.ZoomFactor), state, quantity);
}

GreyPicture ComputeGreys(const ZoomGeometry& geometry, const solver::SolverState& state, OrbitalQuantity quantity) {
  const std::int32_t limit = std::min(state.LastColumn, solver::kSampleColumns);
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

}  // namespace orbital
