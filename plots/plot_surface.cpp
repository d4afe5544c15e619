/*
 * Creates a plot-sized paint box on a panel and sets its background, surrounding colour and font
 * before handing it out.
 */
#include "plot_surface.h"

#include "plot_rects.h"

namespace plots {

ui::TPaintBox* NewPlotSurface(ui::TPanel& panel, const ui::TFont& font) {
  auto* surface = new ui::TPaintBox(&panel, 0, 0, kPlotWidth, kPlotHeight);
  surface->SetBackground({PlotRect, ui::clBlack});
  surface->SetParentColor(panel.Color());
  surface->SetSurfaceFont(font);
  return surface;
}

}  // namespace plots
