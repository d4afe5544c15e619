#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"

namespace orbital {

// The grey of one pixel of an orbital rendering from its radial sample and its Legendre value P.
// Products are taken left to right in extended, each rounded on its own.

// The first part of the density formula, which depends only on the sample:
// (255 / DensityNorm) × 0.8 × sample.
rtl::Extended DensitySampleFactor(std::int32_t densityNorm, std::int32_t sample);

// q of the density rendering: factor × P × P × (2·l + 1) / 2.
inline rtl::Extended DensityQ(rtl::Extended sampleFactor, double p, std::int32_t l) {
  return sampleFactor * p * p * (2 * l + 1) / 2;
}

// The first part of the radial formula: (255 / RadialProbMax) × 0.8 × sample, with the sample
// taken into 0 … RadialProbMax first. A maximum of 0 gives 0, so the picture is white.
rtl::Extended RadialSampleFactor(std::int32_t radialProbMax, std::int32_t sample);

// The radial weight w = l × 0.275 + 1, rounded to double.
double RadialWeight(std::int32_t l);

// q of the radial rendering: factor × P × P × w × 1.1.
inline rtl::Extended RadialQ(rtl::Extended sampleFactor, double p, double w) {
  return sampleFactor * p * p * w * 1.1L;
}

// g = 255 − Round(q), raised to at least 1 and, should q ever be negative, lowered to 255.
// Round is the 64-bit one: a q beyond the 32-bit range stays large instead of wrapping.
inline std::uint8_t GreyOf(rtl::Extended q) {
  const std::int64_t grey = 255 - rtl::Round(q);
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(grey, 1, 255));
}

}  // namespace orbital
