/*
 * Takes each pixel's offset from the nucleus to a sample column and a Legendre value, and turns
 * these into a grey.
 */
#include "greys_pixel_by_pixel.h"

#include <algorithm>

#include "grey_value.h"

namespace orbital {

GreyPicture ComputeGreysPixelByPixel(const solver::SolverState& state, OrbitalQuantity quantity) {
  GreyPicture picture;
  const std::int32_t l = state.AngularMomentumL;
  const double w = RadialWeight(l);
  const rtl::Extended s = PixelScale(state.ZoomFactor);
  // The second bound keeps r inside the sample arrays even if LastColumn exceeds their length.
  const std::int32_t limit = std::min(state.LastColumn, solver::kSampleColumns);
  for (int y = 1; y < kOrbitalSize; ++y) {
    for (int x = 1; x < kOrbitalSize; ++x) {
      const std::int32_t dx = PixelOffset(s, x);
      const std::int32_t dy = PixelOffset(s, y);
      const std::int32_t r = SampleColumn(dx, dy);
      const double p = Legendre(l, PolarCosine(dx, dy));
      // Skipped pixels keep the kNotPainted that the picture was filled with.
      if (r >= limit) continue;
      // Each quantity pairs its samples with their own normaliser; only the radial one uses w.
      const rtl::Extended q =
          quantity == OrbitalQuantity::Density
              ? DensityQ(DensitySampleFactor(state.DensityNorm, state.DensityColumns[r]), p, l)
              : RadialQ(RadialSampleFactor(state.RadialProbMax, state.RadialProbColumns[r]), p, w);
      picture.At(x, y) = GreyOf(q);
    }
  }
  return picture;
}

}  // namespace orbital
