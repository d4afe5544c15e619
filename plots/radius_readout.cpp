#include "radius_readout.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/float_to_str.h"

std::optional<std::string> RadiusReadout(int x, RadiusUnitChoice unit) {
  std::optional<std::string> text;
  if (unit.Nanometres) {
    text = rtl::FloatToStrF(static_cast<rtl::Extended>(x) / 250, rtl::FloatFormat::ffFixed, 6, 2);
  }
  if (unit.BohrRadii) {
    text = rtl::FloatToStrF(static_cast<rtl::Extended>(x) / 13.2294L, rtl::FloatFormat::ffFixed, 6, 1);
  }
  return text;
}
