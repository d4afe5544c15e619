#pragma once

#include "platform/ui/font.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"

namespace plots {

// A plot surface at the top-left of its panel, the size of a plot, lying on a white shape with
// a black border; Refresh gives its canvas `font` and the panel's colour as the brush.
ui::TPaintBox* NewPlotSurface(ui::TPanel& panel, const ui::TFont& font);

}  // namespace plots
