/*
 * Builds the visible view in layers on the paint box's canvas, each covering the one before, then
 * copies the finished canvas into OrbitalViewImage.
 */
#include "orbital_composition.h"

#include "orbital_axes.h"
#include "orbital_rects.h"

namespace orbital {

void ComposeOrbitalView(const solver::SolverState& state, const OrbitalOverlays& overlays,
                        const OrbitalHeadings& headings, OrbitalView& view) {
  view.PaintBox1.Refresh();
  ui::TCanvas& canvas = view.PaintBox1.Canvas();
  canvas.Draw(0, 0, view.OrbitalRenderImage.Image());
  if (overlays.Axis1) DrawOrbitalAxis1(canvas, state.ZoomFactor, overlays.Unit, overlays.LabelFirstTick);
  if (overlays.Axis2) DrawOrbitalAxis2(canvas, state.ZoomFactor, overlays.Unit);
  if (overlays.InfoText) DrawOrbitalInfoText(canvas, state, headings);
  // The frame goes on last so that no overlay covers it; copy mode makes its pixels independent of
  // what lies beneath. It runs from 0 to kLast = 640 − 1 = 639.
  canvas.Pen.Mode = ui::TPenMode::pmCopy;
  constexpr int kLast = kOrbitalSize - 1;
  canvas.MoveTo(0, 0);
  canvas.LineTo(kLast, 0);
  canvas.LineTo(kLast, kLast);
  canvas.LineTo(0, kLast);
  canvas.LineTo(0, 0);
  view.OrbitalViewImage.Canvas().CopyRect(OrbitalRect, canvas, OrbitalRect);
}

}  // namespace orbital
