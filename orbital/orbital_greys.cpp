/*
 * Turns a solver state into a grey picture in two stages: the tables of its zoom, kept in a map of
 * shared futures, then a pass over the pixel rows that joins them with one factor per sample
 * column. With threads, the first caller to ask for a zoom computes it and the others wait on its
 * future. Without threads, idle slices and a waiting rendering pass one half-filled builder
 * between them. The map is touched only under mutex_, while the rows of the tables are filled
 * outside it.
 */
#include "orbital_greys.h"

#include <algorithm>
#include <chrono>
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
  // A limit of zero or less gives no factors, and ComputeRows then skips every pixel.
  std::vector<Extended> factors(static_cast<std::size_t>(std::max(limit, 0)));
  for (std::int32_t r = 0; r < limit; ++r) {
    factors[r] = quantity == OrbitalQuantity::Density
                     ? DensitySampleFactor(state.DensityNorm, state.DensityColumns[r])
                     : RadialSampleFactor(state.RadialProbMax, state.RadialProbColumns[r]);
  }
  return factors;
}

// L and Quantity are template arguments so that the choice of polynomial and formula is settled at
// compile time, not once per pixel.
template <int L, OrbitalQuantity Quantity>
void ComputeRows(const ZoomGeometry& geometry, const std::vector<Extended>& factors, double w, int first,
                 int last, GreyPicture& picture) {
  const auto limit = static_cast<std::int32_t>(factors.size());
  for (int y = first; y < last; ++y) {
    rtl::PauseIfDue();
    // The row's part of the pair index is the same for the whole row. With 5 distinct offsets, a
    // dy index of 2 and a dx index of 3 give pair 2 × 5 + 3 = 13.
    const std::int32_t rowPairs = geometry.OffsetIndex[y] * geometry.DistinctOffsets;
    std::uint8_t* row = &picture.At(0, y);
    // Column 0 is left out here, and row 0 by ComputeGreys; both keep the value the picture
    // started with.
    for (int x = 1; x < kOrbitalSize; ++x) {
      const std::int32_t pair = rowPairs + geometry.OffsetIndex[x];
      const std::int32_t r = geometry.Columns[pair];
      // Beyond the last sample the pixel keeps its initial value; the test also keeps factors[r]
      // in range.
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
    // Any other l takes the instance whose polynomial is 0 everywhere.
    default:
      return ComputeRows<-1, Quantity>(geometry, factors, w, first, last, picture);
  }
}

}  // namespace

const ZoomGeometry& OrbitalGreys::GeometryOf(double zoomFactor, const std::atomic<bool>* stop) {
  if constexpr (!rtl::kThreadsAvailable) return FinishWithPauses(zoomFactor);
  std::promise<ZoomGeometry> ours;
  std::shared_future<ZoomGeometry> geometry;
  bool computeHere = false;
  {
    // The entry is created and given its future under one lock, so no other caller can find it
    // without one. The long computation comes after the lock is released, and other zooms stay
    // available meanwhile.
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
      // Erased before the exception is handed on: callers already waiting on this future receive
      // it, while later ones find no entry and start afresh.
      geometries_.erase(zoomFactor);
    }
    ours.set_exception(std::current_exception());
    throw;
  }
  // The reference stays valid after the local future is gone, because the map's copy shares the
  // same stored tables.
  return geometry.get();
}

void OrbitalGreys::Prepare(double zoomFactor) { GeometryOf(zoomFactor); }

OrbitalGreys::~OrbitalGreys() {
  // The flag must be set before the join, which would otherwise last until every remaining zoom is
  // done. The join itself is needed because the thread uses this object's members.
  stopBackground_ = true;
  if (background_.joinable()) background_.join();
}

void OrbitalGreys::PrepareInBackground(std::vector<double> zoomFactors) {
  if constexpr (!rtl::kThreadsAvailable) {
    // idleWork_ stays set after its last slice, so a second call is refused even when the first
    // preparation has finished.
    if (idleWork_) return;
    waiting_ = std::move(zoomFactors);
    std::reverse(waiting_.begin(), waiting_.end());  // taken from the back
    idleWork_ = std::make_unique<rtl::IdleTask>([this] { return PrepareSlice(); });
    return;
  }
  // A thread that has ended stays joinable until it is joined, so this too refuses every later
  // call.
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

// Wraps finished tables in a future that is already fulfilled, so that both kinds of build can
// share one map type.
const ZoomGeometry& OrbitalGreys::Keep(ZoomGeometry geometry, double zoomFactor) {
  std::promise<ZoomGeometry> done;
  done.set_value(std::move(geometry));
  std::lock_guard lock(mutex_);
  return geometries_.insert_or_assign(zoomFactor, done.get_future().share()).first->second.get();
}

const ZoomGeometry& OrbitalGreys::FinishWithPauses(double zoomFactor) {
  {
    std::lock_guard lock(mutex_);
    if (const auto kept = geometries_.find(zoomFactor); kept != geometries_.end()) return kept->second.get();
  }
  std::unique_ptr<ZoomGeometryBuilder> builder;
  // Taking the builder over keeps the rows the slices have filled and leaves building_ empty, so
  // the idle work moves on to its next zoom. A builder for another zoom stays where it is.
  if (building_ && building_->ZoomFactor() == zoomFactor) {
    builder = std::move(building_);
  } else {
    builder = std::make_unique<ZoomGeometryBuilder>(zoomFactor);
  }
  // One row at a time, so that a pause can fall between any two rows.
  do {
    rtl::PauseIfDue();
  } while (!builder->FillNextRows(1));
  return Keep(builder->Take(), zoomFactor);
}

bool OrbitalGreys::PrepareSlice() {
  // Half of kSlice is 10 ms. The clock is read only after a row, so a slice does at least one row
  // and may run over by the length of its last one.
  const auto end = std::chrono::steady_clock::now() + rtl::kSlice / 2;
  do {
    if (!building_) {
      // The next zoom no rendering has needed yet.
      std::lock_guard lock(mutex_);
      while (!waiting_.empty() && geometries_.contains(waiting_.back())) waiting_.pop_back();
      if (waiting_.empty()) return false;
      building_ = std::make_unique<ZoomGeometryBuilder>(waiting_.back());
      waiting_.pop_back();
    }
    if (building_->FillNextRows(1)) {
      // Take empties only the tables; the builder's zoom factor remains readable, whichever
      // argument is evaluated first.
      Keep(building_->Take(), building_->ZoomFactor());
      building_.reset();
    }
  } while (std::chrono::steady_clock::now() < end);
  // False takes the task off the idle list for good. True may come once too often, when the
  // waiting zooms have all been kept by renderings; the next slice then drops them and answers
  // false.
  return building_ || !waiting_.empty();
}

GreyPicture OrbitalGreys::Compute(const solver::SolverState& state, OrbitalQuantity quantity) {
  return ComputeGreys(GeometryOf(state.ZoomFactor), state, quantity);
}

GreyPicture ComputeGreys(const ZoomGeometry& geometry, const solver::SolverState& state, OrbitalQuantity quantity) {
  // The factors cover neither columns past the run's last one nor columns past the sample arrays.
  const std::int32_t limit = std::min(state.LastColumn, solver::kSampleColumns);
  const std::vector<Extended> factors = SampleFactors(state, quantity, limit);
  const std::int32_t l = state.AngularMomentumL;
  const double w = RadialWeight(l);
  GreyPicture picture;
  // The bands write separate rows of one picture and only read the tables and factors, so they
  // need no lock.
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
