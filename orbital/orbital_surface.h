#pragma once

#include "platform/ui/font.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"

namespace orbital {

// Where the orbital surface lies in its panel.
inline constexpr int kOrbitalSurfaceLeft = 32;
inline constexpr int kOrbitalSurfaceTop = 32;

// The 640×640 orbital surface in its panel, lying on a white shape with a dark blue border
// RGB(0, 33, 66); Refresh gives its canvas `font` and the panel's colour as the brush. Starts cleared.
ui::TPaintBox* NewOrbitalSurface(ui::TPanel& panel, const ui::TFont& font);

}  // namespace orbital
