/*
 * Puts the heading picture and the line with energy and l over the view's top-left corner. The
 * line is composed apart from the drawing and takes the separator as an argument, so only the
 * drawing depends on the locale.
 */
#include "orbital_info_text.h"

#include "orbital_rects.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/int_to_str.h"
#include "solver/energy.h"

namespace orbital {

std::string OrbitalInfoLine(const solver::SolverState& state, char decimalSeparator) {
  const rtl::Extended electronVolts = solver::EnergyInElectronVolts(state.Energy);
  return " E= " + rtl::FloatToStrF(electronVolts, rtl::FloatFormat::ffFixed, 15, 2, decimalSeparator) +
         " eV" + ",  l= " + rtl::IntToStr(state.AngularMomentumL);
}

void DrawOrbitalInfoText(ui::TCanvas& canvas, const solver::SolverState& state,
                         const OrbitalHeadings& headings) {
  // Source and target are the same rectangle, so the picture is copied unscaled.
  canvas.CopyRect(OrbitalHeadingRect,
                  state.RadialModeSelected ? headings.RadialProbability : headings.Density,
                  OrbitalHeadingRect);
  canvas.Brush.Color = ui::clWhite;
  canvas.TextOut(1, kOrbitalHeadingHeight, OrbitalInfoLine(state, rtl::FormatSettings().DecimalSeparator));
}

}  // namespace orbital
