#pragma once

#include <cstdint>

#include "grey_picture.h"
#include "orbital_greys.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/paint_box.h"
#include "solver/solver_state.h"
#include "zoom.h"

namespace orbital {

// The orbital surface and the image that keeps its last rendering.
struct OrbitalRenderView {
  ui::TPaintBox& PaintBox1;
  ui::TBitmap& OrbitalRenderImage;
};

// Paints every painted pixel of the rendering onto the canvas in its grey; the others keep what
// the canvas shows.
void PaintGreys(ui::TCanvas& canvas, const GreyPicture& picture);

// The density cross-section of the last solver run at the checked zoom, with
// DensityNorm = scrollBar2Position × 30 + 50, painted over the cleared surface and kept in
// OrbitalRenderImage.
void RenderDensityOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons,
                          std::int32_t scrollBar2Position, OrbitalGreys& greys, OrbitalRenderView& view);

// The radial-probability cross-section of the last solver run at the checked zoom, painted and
// kept the same way.
void RenderRadialOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons, OrbitalGreys& greys,
                         OrbitalRenderView& view);

}  // namespace orbital
