// The background preparation of the zooms' tables and the renderings that meet it: stopped before,
// during and after its work, and renderings of zooms it is preparing, has prepared or has not
// reached. Every grey equals the pixel-by-pixel one. The ThreadSanitizer build runs this suite
// alone (scripts/sanitize), so a race between the threads fails it too.
#include <gtest/gtest.h>

#include "orbital/greys_pixel_by_pixel.h"
#include "orbital/orbital_greys.h"
#include "solver_run.h"

namespace orbital {
namespace {

constexpr double kAllZooms[] = {10, 8, 6, 4, 2, 1};

TEST(OrbitalGreysThreadsTest, StoppingBeforeTheBackgroundPreparationEndsIsSafe) {
  OrbitalGreys greys;
  greys.PrepareInBackground({kAllZooms, std::end(kAllZooms)});
}

// A rendering at 10 waits for the preparation's first zoom; the preparation has then gone on to 8
// and is stopped in the middle of it.
TEST(OrbitalGreysThreadsTest, StoppingInTheMiddleOfAPreparationIsSafe) {
  auto state = FreshState();
  RunSolver(*state, {34, 1, 47, 0}, 1);
  state->ZoomFactor = 10;
  const GreyPicture expected = ComputeGreysPixelByPixel(*state, OrbitalQuantity::RadialProbability);
  OrbitalGreys greys;
  greys.PrepareInBackground({kAllZooms, std::end(kAllZooms)});
  EXPECT_EQ(greys.Compute(*state, OrbitalQuantity::RadialProbability), expected);
}

// The student zooms while the preparation runs: one zoom it is working on or has finished, one it
// has not reached yet (computed by the rendering itself, and then found ready by the preparation),
// and back.
TEST(OrbitalGreysThreadsTest, ZoomingDuringAPreparationGivesTheSameGreys) {
  auto state = FreshState();
  RunSolver(*state, {15, 11, 3, 0}, 2);
  state->DensityNorm = solver::DensityNormFor(15);
  OrbitalGreys greys;
  greys.PrepareInBackground({kAllZooms, std::end(kAllZooms)});
  for (const double zoom : {8.0, 1.0, 10.0, 2.0}) {
    state->ZoomFactor = zoom;
    EXPECT_EQ(greys.Compute(*state, OrbitalQuantity::Density),
              ComputeGreysPixelByPixel(*state, OrbitalQuantity::Density))
        << zoom;
  }
}

}  // namespace
}  // namespace orbital
