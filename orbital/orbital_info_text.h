#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/pixels.h"
#include "solver/solver_state.h"

namespace orbital {

// The heading pictures (436×31) of the two orbital renderings.
struct OrbitalHeadings {
  const ui::TPixels& Density;            // Image6
  const ui::TPixels& RadialProbability;  // Image7
};

// " E= -14,00 eV,  l= 0": the energy of the last run in eV with two decimals and its l, with
// the given decimal separator.
std::string OrbitalInfoLine(const solver::SolverState& state, char decimalSeparator);

// The heading of the quantity chosen last over the top-left 436×31 pixels and the info line
// on white right below it (the locale's decimal separator).
void DrawOrbitalInfoText(ui::TCanvas& canvas, const solver::SolverState& state,
                         const OrbitalHeadings& headings);

}  // namespace orbital
