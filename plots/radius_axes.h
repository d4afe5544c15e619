#pragma once

#include "axis_rows.h"
#include "platform/ui/canvas.h"
#include "solver/radius_scale.h"

namespace plots {

// One complete radius axis on the 840×310 surface of the wave function or the distributions:
// left edge line, axis line, ticks, labels, caption. Each leaves the pen black and 1 pixel
// wide, the brush white, the font at 12 points and the current position at the lower end of
// the last tick.
void DrawWaveAxisNm(ui::TCanvas& canvas);
void DrawWaveAxisBohr(ui::TCanvas& canvas);
void DrawDistributionAxisNm(ui::TCanvas& canvas);
void DrawDistributionAxisBohr(ui::TCanvas& canvas);

// The axes of the chosen unit at `axisRow`: the nm axis if that unit is checked, then the
// Bohr-radius axis if that one is.
void DrawChosenRadiusAxis(ui::TCanvas& canvas, solver::RadiusUnitChoice unit, int axisRow);

}  // namespace plots
