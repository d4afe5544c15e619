#include "orbital_info_text.h"

#include "platform/rtl/float_to_str.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/int_to_str.h"
#include "solver/energy.h"

std::string OrbitalInfoLine(const SolverState& state, char decimalSeparator) {
  const rtl::Extended electronVolts = EnergyInElectronVolts(state.Energy);
  return " E= " + rtl::FloatToStrF(electronVolts, rtl::FloatFormat::ffFixed, 15, 2, decimalSeparator) +
         " eV" + ",  l= " + rtl::IntToStr(state.AngularMomentumL);
}

void DrawOrbitalInfoText(ui::TCanvas& canvas, const SolverState& state, const OrbitalHeadings& headings) {
  constexpr ui::TRect kHeading{0, 0, 436, 31};
  canvas.CopyRect(kHeading, state.RadialModeSelected ? headings.RadialProbability : headings.Density,
                  kHeading);
  canvas.Brush.Color = ui::clWhite;
  canvas.TextOut(1, 31, OrbitalInfoLine(state, rtl::FormatSettings().DecimalSeparator));
}
