// The software extended type against the x87 unit on every argument the orbital renderer gives
// the square root, the arctangent and the cosine. The x87's FPATAN and FCOS are not correctly
// rounded (their last bit differs from the exact value's for a few percent of the arguments), while
// the software functions are; these tests show that no grey value changes because of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "orbital/orbital_greys.h"
#include "orbital/pixel_geometry.h"
#include "orbital/zoom.h"
#include "orbital/zoom_geometry.h"
#include "platform/rtl/soft_math.h"
#include "platform/rtl/x87.h"
#include "reference_renderings.h"
#include "solver_run.h"
#include "x87_values.h"

namespace orbital {
namespace {

using rtl::SoftExtended;

std::vector<std::int32_t> DistinctOffsets(double zoom) {
  std::vector<std::int32_t> offsets;
  for (int c = 0; c < kOrbitalSize; ++c) offsets.push_back(PixelOffset(PixelScale(zoom), c));
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  return offsets;
}

// u = cos(PolarAngle + π/2) with the sum rounded to double, on the x87 and in software.
double X87CosineArgument(std::int32_t dx, std::int32_t dy) {
  long double angle = rtl::x87::ArcTan2(dy, dx);
  if (dy < 0) angle = angle + 6.283185307179586477L;
  return static_cast<double>(angle + 1.5707963267948966193L);
}

double X87PolarCosine(std::int32_t dx, std::int32_t dy) {
  return static_cast<double>(rtl::x87::Cos(X87CosineArgument(dx, dy)));
}

double SoftPolarCosine(std::int32_t dx, std::int32_t dy) {
  SoftExtended angle = rtl::soft::ArcTan2(dy, dx);
  if (dy < 0) angle = angle + SoftExtended(6.283185307179586477L);
  return static_cast<double>(rtl::soft::Cos(static_cast<double>(angle + SoftExtended(1.5707963267948966193L))));
}

bool SameBits(SoftExtended soft, long double x87) {
  return x87_values::SameBits(soft, x87_values::FromNative(x87));
}

TEST(X87AgreementTest, SquareRootsOfEverySquareSum) {
  for (std::int32_t sum = 0; sum <= 2 * 960 * 960; ++sum) {
    ASSERT_TRUE(SameBits(rtl::soft::Sqrt(sum), rtl::x87::Sqrt(sum))) << sum;
  }
}

// Every pair of pixel offsets of the six zooms: the angles and cosines agree to the double that
// the renderer keeps of them, or differ in its last bits only.
TEST(X87AgreementTest, AnglesAndCosinesOfEveryPixelOffset) {
  std::int64_t pairs = 0, angleBits = 0, cosineBits = 0, cosines = 0;
  for (const double zoom : kZoomFactors) {
    const std::vector<std::int32_t> offsets = DistinctOffsets(zoom);
    for (const std::int32_t dy : offsets) {
      for (const std::int32_t dx : offsets) {
        ++pairs;
        if (!SameBits(rtl::soft::ArcTan2(dy, dx), rtl::x87::ArcTan2(dy, dx))) ++angleBits;
        const double x87 = X87PolarCosine(dx, dy);
        const double soft = SoftPolarCosine(dx, dy);
        if (x87 != soft) ++cosines;
        ASSERT_LE(std::abs(x87 - soft), 1e-15) << dx << "," << dy;
        const double argument = X87CosineArgument(dx, dy);
        if (!SameBits(rtl::soft::Cos(argument), rtl::x87::Cos(argument))) ++cosineBits;
      }
    }
  }
  std::cout << pairs << " offset pairs: FPATAN's last bit differs for " << angleBits << ", FCOS's for "
            << cosineBits << ", the double u for " << cosines << "\n";
}

// The renderings of every zoom, quantity and l, from tables of x87 cosines and of software
// cosines: every grey is the same.
TEST(X87AgreementTest, NoGreyValueChanges) {
  for (const double zoom : kZoomFactors) {
    const std::vector<std::int32_t> offsets = DistinctOffsets(zoom);
    ZoomGeometry x87 = BuildZoomGeometry(zoom);
    ZoomGeometry soft = x87;
    for (std::size_t j = 0; j < offsets.size(); ++j) {
      for (std::size_t i = 0; i < offsets.size(); ++i) {
        x87.Cosines[j * offsets.size() + i] = X87PolarCosine(offsets[i], offsets[j]);
        soft.Cosines[j * offsets.size() + i] = SoftPolarCosine(offsets[i], offsets[j]);
      }
    }
    for (const ReferenceRendering& rendering : kReferenceRenderings) {
      auto state = FreshState();
      RunSolver(*state, rendering.sliders, rendering.l);
      state->DensityNorm = solver::DensityNormFor(rendering.sliders.ScrollBar2);
      state->ZoomFactor = zoom;
      for (const OrbitalQuantity quantity : {OrbitalQuantity::Density, OrbitalQuantity::RadialProbability}) {
        EXPECT_EQ(ComputeGreys(x87, *state, quantity), ComputeGreys(soft, *state, quantity))
            << "zoom " << zoom << " l " << rendering.l;
      }
    }
  }
}

}  // namespace
}  // namespace orbital
