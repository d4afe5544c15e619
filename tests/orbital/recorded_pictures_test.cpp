// The grey pictures of every zoom, quantity and l, as a digest recorded from the x87 unit: the
// software extended type and every processor must paint them pixel for pixel.
#include <gtest/gtest.h>

#include <cstdio>

#include "digest.h"
#include "orbital/orbital_greys.h"
#include "orbital/zoom.h"
#include "reference_renderings.h"
#include "solver_run.h"

namespace orbital {
namespace {

TEST(RecordedResultsTest, GreyPicturesOfEveryZoomQuantityAndL) {
  OrbitalGreys greys;
  Digest pictures;
  for (const ReferenceRendering& rendering : kReferenceRenderings) {
    auto state = FreshState();
    RunSolver(*state, rendering.sliders, rendering.l);
    state->DensityNorm = solver::DensityNormFor(rendering.sliders.ScrollBar2);
    for (const double zoom : kZoomFactors) {
      state->ZoomFactor = zoom;
      for (const OrbitalQuantity quantity : {OrbitalQuantity::Density, OrbitalQuantity::RadialProbability}) {
        pictures.AddAll(greys.Compute(*state, quantity).Greys);
      }
    }
  }
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(pictures.Value()));
  EXPECT_STREQ(text, "0x16f759c25bd282d9");
}

}  // namespace
}  // namespace orbital
