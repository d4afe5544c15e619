#pragma once

#include <cstdint>

#include "platform/rtl/extended.h"

namespace orbital {

// Where a pixel of the 640×640 orbital view lies relative to the nucleus at (320, 320), whose
// polar axis points up the screen; one pixel spans 0.3 × ZoomFactor solver columns.

inline constexpr int kOrbitalSize = 640;
inline constexpr int kNucleus = 320;

// s = 0.3 × ZoomFactor, in extended.
rtl::Extended PixelScale(double zoomFactor);

// The offset in solver columns of a pixel column (or row) from the nucleus: Round(s × (c − 320)).
std::int32_t PixelOffset(rtl::Extended scale, int coordinate);

// The solver column whose sample the pixel at offsets (dx, dy) shows: Round(√(dx² + dy²)).
std::int32_t SampleColumn(std::int32_t dx, std::int32_t dy);

// The angle of (dx, dy) in [0, 2π), growing from +x towards +y (down the screen).
rtl::Extended PolarAngle(std::int32_t dx, std::int32_t dy);

// u = cos(PolarAngle + π/2), the sum rounded to double before the cosine: the cosine of the
// angle from the upward vertical (1 straight above the nucleus, −1 straight below).
double PolarCosine(std::int32_t dx, std::int32_t dy);

// The Legendre polynomial P_l(u) for l = 0 … 4, evaluated in extended and rounded to double
// (0 for any other l, which no solver run leaves).
template <int L>
inline double Legendre(double u) {
  using rtl::Extended;
  const Extended x = u;
  if constexpr (L < 0 || L > 4) {
    return 0.0;
  } else if constexpr (L == 0) {
    return 1.0;
  } else if constexpr (L == 1) {
    return u;
  } else if constexpr (L == 2) {
    return static_cast<double>((3 * x * x - 1) * 0.5L);
  } else if constexpr (L == 3) {
    return static_cast<double>((5 * x * x * x - 3 * x) * 0.5L);
  } else {
    return static_cast<double>((35 * x * x * x * x - 30 * x * x + 3) * 0.125L);
  }
}

// The same for an l known only at run time (0 … 4; any other l gives 0).
double Legendre(std::int32_t l, double u);

}  // namespace orbital
