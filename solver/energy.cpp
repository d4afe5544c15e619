/*
 * Turns the slider positions into an energy in joules kept in the state, then formats the display
 * text from that stored value.
 */
#include "energy.h"

#include "constants.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/format_settings.h"

namespace solver {

std::string UpdateEnergy(SolverState& state, const EnergySliders& sliders, char decimalSeparator) {
  // Positions 140, 5, 0 and 0 add up to 14 + 0.005 = 14.005 eV, shown as -14.0050000.
  rtl::Extended s = sliders.ScrollBar2 * constants::EnergyWeight2;
  s = s + sliders.ScrollBar3 * constants::EnergyWeight3;
  s = s + sliders.ScrollBar4 * constants::EnergyWeight4;
  s = s + sliders.ScrollBar5 * constants::EnergyWeight5;
  // The sum counts binding energy upwards from zero; the negative factor makes the stored energy
  // negative.
  state.Energy = s * constants::NegativeElementaryCharge;
  const rtl::Extended electronVolts = EnergyInElectronVolts(state.Energy);
  std::string text = " ";
  text += rtl::FloatToStrF(electronVolts, rtl::FloatFormat::ffFixed, 15, 7, decimalSeparator);
  text += " eV";
  return text;
}

std::string UpdateEnergy(SolverState& state, const EnergySliders& sliders) {
  return UpdateEnergy(state, sliders, rtl::FormatSettings().DecimalSeparator);
}

rtl::Extended EnergyInElectronVolts(rtl::Extended energy) { return energy / constants::ElementaryCharge; }

}  // namespace solver
