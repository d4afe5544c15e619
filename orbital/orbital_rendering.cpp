/*
 * Renders a cross-section from the last solver run: the state is updated first, OrbitalGreys
 * computes the picture from it, and the painted surface is copied into OrbitalRenderImage.
 */
#include "orbital_rendering.h"

#include <array>
#include <span>

#include "orbital_rects.h"

namespace orbital {

namespace {

void PaintAndStore(const solver::SolverState& state, OrbitalQuantity quantity, OrbitalGreys& greys,
                   OrbitalRenderView& view) {
  PaintGreys(view.PaintBox1.Canvas(), greys.Compute(state, quantity));
  // Copied from the surface, not from the picture, so the stored image also holds what the canvas
  // showed at unpainted pixels.
  view.OrbitalRenderImage.Canvas().CopyRect(OrbitalRect, view.PaintBox1.Canvas(), OrbitalRect);
}

}  // namespace

void PaintGreys(ui::TCanvas& canvas, const GreyPicture& picture) {
  // Each run of painted pixels of a row goes onto the canvas at once; unpainted ones are left
  // alone, not read and written back.
  std::array<ui::TColor, kOrbitalSize> row{};
  for (int y = 0; y < kOrbitalSize; ++y) {
    int x = 0;
    while (x < kOrbitalSize) {
      while (x < kOrbitalSize && picture.At(x, y) == kNotPainted) ++x;
      const int first = x;
      for (; x < kOrbitalSize && picture.At(x, y) != kNotPainted; ++x) {
        const std::uint8_t grey = picture.At(x, y);
        row[x] = ui::RGB(grey, grey, grey);
      }
      // With pixels 100 to 249 painted, first is 100 and x ends at 250, giving a run of 150. When
      // the row ends in unpainted pixels, x equals first and nothing is sent.
      if (x > first) canvas.SetPixels(first, y, std::span(row).subspan(first, x - first));
    }
  }
}

void RenderDensityOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons,
                          std::int32_t scrollBar2Position, OrbitalGreys& greys, OrbitalRenderView& view) {
  // Zoom and norm must be in the state before PaintAndStore, since the greys are computed from
  // both.
  ApplyZoomSelection(state, zoomButtons);
  state.DensityNorm = solver::DensityNormFor(scrollBar2Position);
  PaintAndStore(state, OrbitalQuantity::Density, greys, view);
}

void RenderRadialOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons, OrbitalGreys& greys,
                         OrbitalRenderView& view) {
  // Only the zoom is set here; the formula takes RadialProbMax as the state holds it.
  ApplyZoomSelection(state, zoomButtons);
  PaintAndStore(state, OrbitalQuantity::RadialProbability, greys, view);
}

}  // namespace orbital
