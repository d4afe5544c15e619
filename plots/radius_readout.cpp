/*
 * Turns a pixel column into radius text by dividing it by the columns per unit.
 */
#include "radius_readout.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/float_to_str.h"

namespace plots {

std::optional<std::string> RadiusReadout(int x, solver::RadiusUnitChoice unit) {
  std::optional<std::string> text;
  if (unit.Nanometres) {
    text = rtl::FloatToStrF(static_cast<rtl::Extended>(x) / solver::kColumnsPerNanometre,
                            rtl::FloatFormat::ffFixed, 6, 2);
  }
  // Tested on its own, so with both units set the Bohr text replaces the nanometre text.
  if (unit.BohrRadii) {
    text = rtl::FloatToStrF(static_cast<rtl::Extended>(x) / solver::kColumnsPerBohrRadius,
                            rtl::FloatFormat::ffFixed, 6, 1);
  }
  return text;
}

}  // namespace plots
