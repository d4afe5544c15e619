#include "orbital_rendering.h"

#include <array>

#include "orbital_rects.h"

namespace orbital {

namespace {

void PaintAndStore(const solver::SolverState& state, OrbitalQuantity quantity, OrbitalGreys& greys,
                   OrbitalRenderView& view) {
  PaintGreys(view.PaintBox1.Canvas(), greys.Compute(state, quantity));
  view.OrbitalRenderImage.Canvas().CopyRect(OrbitalRect, view.PaintBox1.Canvas(), OrbitalRect);
}

}  // namespace

void PaintGreys(ui::TCanvas& canvas, const GreyPicture& picture) {
  std::array<ui::TColor, kOrbitalSize> row{};
  for (int y = 0; y < kOrbitalSize; ++y) {
    for (int x = 0; x < kOrbitalSize; ++x) {
      const std::uint8_t grey = picture.At(x, y);
      row[x] = grey == kNotPainted ? canvas.Pixel(x, y) : ui::RGB(grey, grey, grey);
    }
    canvas.SetPixels(0, y, row);
  }
}

void RenderDensityOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons,
                          std::int32_t scrollBar2Position, OrbitalGreys& greys, OrbitalRenderView& view) {
  ApplyZoomSelection(state, zoomButtons);
  state.DensityNorm = solver::DensityNormFor(scrollBar2Position);
  PaintAndStore(state, OrbitalQuantity::Density, greys, view);
}

void RenderRadialOrbital(solver::SolverState& state, const ZoomButtons& zoomButtons, OrbitalGreys& greys,
                         OrbitalRenderView& view) {
  ApplyZoomSelection(state, zoomButtons);
  PaintAndStore(state, OrbitalQuantity::RadialProbability, greys, view);
}

}  // namespace orbital
