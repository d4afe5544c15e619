#include "orbital_composition.h"

#include "orbital_axes.h"
#include "plots/plot_rects.h"

void ComposeOrbitalView(const SolverState& state, const OrbitalOverlays& overlays,
                        const OrbitalHeadings& headings, OrbitalView& view) {
  view.PaintBox1.Refresh();
  ui::TCanvas& canvas = view.PaintBox1.Canvas();
  canvas.Draw(0, 0, view.OrbitalRenderImage);
  if (overlays.Axis1) DrawOrbitalAxis1(canvas, state.ZoomFactor, overlays.Unit, overlays.LabelFirstTick);
  if (overlays.Axis2) DrawOrbitalAxis2(canvas, state.ZoomFactor, overlays.Unit);
  if (overlays.InfoText) DrawOrbitalInfoText(canvas, state, headings);
  canvas.Pen.Mode = ui::TPenMode::pmCopy;
  canvas.MoveTo(0, 0);
  canvas.LineTo(639, 0);
  canvas.LineTo(639, 639);
  canvas.LineTo(0, 639);
  canvas.LineTo(0, 0);
  view.OrbitalViewImage.Canvas().CopyRect(OrbitalRect, canvas, OrbitalRect);
}
