/*
 * Maps a pixel to solver terms: its coordinates become whole-column offsets, and a pair of offsets
 * becomes a sample column and the cosine the Legendre polynomials take.
 */
#include "pixel_geometry.h"

#include "platform/rtl/math.h"
#include "platform/rtl/round.h"

namespace orbital {

using rtl::Extended;

namespace {

constexpr Extended kTwoPi = 6.283185307179586477L;
constexpr Extended kHalfPi = 1.5707963267948966193L;

}  // namespace

Extended PixelScale(double zoomFactor) { return Extended{0.3L} * zoomFactor; }

// At zoom 10 the scale is 3, so pixel 321 gives offset 3; at zoom 1 it is 0.3 and the same pixel
// gives 0.
std::int32_t PixelOffset(Extended scale, int coordinate) {
  return rtl::RoundInt32(scale * (coordinate - kNucleus));
}

std::int32_t SampleColumn(std::int32_t dx, std::int32_t dy) {
  const std::int32_t squareSum = dx * dx + dy * dy;
  return rtl::RoundInt32(rtl::Sqrt(squareSum));
}

Extended PolarAngle(std::int32_t dx, std::int32_t dy) {
  Extended angle = rtl::ArcTan2(dy, dx);
  // ArcTan2 gives negative angles for dy < 0. Straight up, −π/2 becomes 3π/2, and PolarCosine then
  // takes the cosine of 2π, which is 1.
  if (dy < 0) angle = angle + kTwoPi;
  return angle;
}

double PolarCosine(std::int32_t dx, std::int32_t dy) {
  const double fromVertical = static_cast<double>(PolarAngle(dx, dy) + kHalfPi);
  return static_cast<double>(rtl::Cos(fromVertical));
}

double Legendre(std::int32_t l, double u) {
  switch (l) {
    case 0:
      return Legendre<0>(u);
    case 1:
      return Legendre<1>(u);
    case 2:
      return Legendre<2>(u);
    case 3:
      return Legendre<3>(u);
    case 4:
      return Legendre<4>(u);
    default:
      return Legendre<-1>(u);
  }
}

}  // namespace orbital
