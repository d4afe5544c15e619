/*
 * Computes the parts of the grey formulas that do not depend on the Legendre value.
 */
#include "grey_value.h"

#include <algorithm>

namespace orbital {

using rtl::Extended;

Extended DensitySampleFactor(std::int32_t densityNorm, std::int32_t sample) {
  return static_cast<Extended>(255) / densityNorm * 0.8L * sample;
}

Extended RadialSampleFactor(std::int32_t radialProbMax, std::int32_t sample) {
  // Must precede the clamp, whose bounds a negative maximum would reverse, and the division.
  if (radialProbMax <= 0) return 0;
  const std::int32_t inRange = std::clamp(sample, 0, radialProbMax);
  return static_cast<Extended>(255) / radialProbMax * 0.8L * inRange;
}

double RadialWeight(std::int32_t l) { return static_cast<double>(l * Extended{0.275L} + 1); }

}  // namespace orbital
