#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "grey_picture.h"
#include "platform/rtl/cooperative_work.h"
#include "solver/solver_state.h"
#include "zoom_geometry.h"

namespace orbital {

// The greys of the rendering the record describes, from the tables of its zoom.
GreyPicture ComputeGreys(const ZoomGeometry& geometry, const solver::SolverState& state, OrbitalQuantity quantity);

// The renderings' greys, fast: the pixel geometry of each zoom is computed once and kept, the
// first part of each formula once per sample column, and the rows are shared among the
// processor cores. Every grey equals that of ComputeGreysPixelByPixel.
class OrbitalGreys {
 public:
  OrbitalGreys() = default;
  OrbitalGreys(const OrbitalGreys&) = delete;
  OrbitalGreys& operator=(const OrbitalGreys&) = delete;
  // Stops a background preparation within a row of the zoom it is working on.
  ~OrbitalGreys();

  // The greys of the rendering the record describes (ZoomFactor, AngularMomentumL, LastColumn,
  // the samples and their normaliser).
  GreyPicture Compute(const solver::SolverState& state, OrbitalQuantity quantity);

  // Computes and keeps the geometry of a zoom ahead of its first rendering.
  void Prepare(double zoomFactor);

  // The same for several zooms, one after the other, on a thread of the lowest priority. A
  // rendering that needs a zoom being prepared waits for it (it is done sooner than computing it
  // afresh); one that needs a zoom not yet begun computes it itself. One preparation per instance:
  // later calls do nothing.
  //
  // Where the build has no threads, the zooms are prepared as idle work, in slices while the
  // program waits for input. A rendering that needs a zoom not yet ready finishes it itself (going
  // on from the slices' rows when it is the zoom they were at) and pauses every slice of time.
  void PrepareInBackground(std::vector<double> zoomFactors);

 private:
  // The tables of a zoom, computed here when no one has begun them; `stop` ends that computation
  // early (throwing ZoomGeometryStopped).
  const ZoomGeometry& GeometryOf(double zoomFactor, const std::atomic<bool>* stop = nullptr);

  // Without threads: the tables of a zoom, finished here with pauses; one slice of the idle
  // preparation (true while zooms remain); the finished tables kept.
  const ZoomGeometry& FinishWithPauses(double zoomFactor);
  bool PrepareSlice();
  const ZoomGeometry& Keep(ZoomGeometry geometry, double zoomFactor);

  std::mutex mutex_;  // guards geometries_; a geometry never changes once set
  std::map<double, std::shared_future<ZoomGeometry>> geometries_;
  std::atomic<bool> stopBackground_{false};
  std::thread background_;

  // Without threads: the zooms still to prepare, the one being prepared, and the idle work.
  std::vector<double> waiting_;
  std::unique_ptr<ZoomGeometryBuilder> building_;
  std::unique_ptr<rtl::IdleTask> idleWork_;  // last, so that it goes first
};

}  // namespace orbital
