#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "grey_picture.h"
#include "solver/solver_state.h"
#include "zoom_geometry.h"

// The renderings' greys, fast: the pixel geometry of each zoom is computed once and kept, the
// first part of each formula once per sample column, and the rows are shared among the
// processor cores. Every grey equals that of ComputeGreysPixelByPixel.
class OrbitalGreys {
 public:
  // The greys of the rendering the record describes (ZoomFactor, AngularMomentumL, LastColumn,
  // the samples and their normaliser).
  GreyPicture Compute(const SolverState& state, OrbitalQuantity quantity);

  // Computes and keeps the geometry of a zoom ahead of its first rendering. Safe to call from
  // another thread while renderings run.
  void Prepare(double zoomFactor);

 private:
  const ZoomGeometry& GeometryOf(double zoomFactor);

  std::mutex mutex_;  // guards geometries_; a geometry never changes once stored
  std::map<double, std::unique_ptr<const ZoomGeometry>> geometries_;
};
