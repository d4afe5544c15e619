#pragma once

#include <cstdint>

#include "platform/ui/canvas.h"
#include "solver/radius_scale.h"

namespace orbital {

// The two radius axes laid over the orbital view, drawn inverting (not-xor) so that they show on
// light and dark parts alike. Both start at the nucleus (320, 320) and carry a tick every t
// pixels: nominally every 0.1 nm, or every 2 Bohr radii.

// t for the unit: Round(250 / (3 × ZoomFactor)) for nm, Round(264.5875 / (3 × ZoomFactor)) for a0.
std::int32_t NanometreTickSpacing(double zoomFactor);
std::int32_t BohrTickSpacing(double zoomFactor);

// The horizontal half-axis to the right edge with its ticks, long ticks at 1, 2, 3 nm (or every
// 10 a0) and their labels; `labelFirstTick` (the two strongest zoom buttons) adds "0,1nm" (or
// "2") at the first tick. Leaves the pen in not-xor mode and the brush white when a unit is set.
void DrawOrbitalAxis1(ui::TCanvas& canvas, double zoomFactor, solver::RadiusUnitChoice unit,
                      bool labelFirstTick);

// The vertical half-axis up to row 2 with the same ticks, without text.
void DrawOrbitalAxis2(ui::TCanvas& canvas, double zoomFactor, solver::RadiusUnitChoice unit);

}  // namespace orbital
