// Whole renderings: which pixels are painted and with which grey, and the fast computation
// against the pixel-by-pixel one.
#include <gtest/gtest.h>

#include "orbital/grey_value.h"
#include "orbital/greys_pixel_by_pixel.h"
#include "orbital/orbital_greys.h"
#include "orbital/zoom.h"
#include "orbital_fixture.h"
#include "solver_run.h"

namespace orbital {
namespace {

constexpr OrbitalQuantity kQuantities[] = {OrbitalQuantity::Density, OrbitalQuantity::RadialProbability};

TEST(OrbitalGreysTest, RowZeroColumnZeroAndEverythingFromLastColumnOnAreNotPainted) {
  OrbitalGreys greys;
  for (const OrbitalQuantity quantity : kQuantities) {
    // Zoom 10: r = 3 × the pixel distance, so column 300 is reached 100 pixels from the centre.
    const auto state = FlatSamples(1000, 300, 0, 10);
    const GreyPicture picture = greys.Compute(*state, quantity);
    for (int c = 0; c < kOrbitalSize; ++c) {
      EXPECT_EQ(picture.At(c, 0), kNotPainted);
      EXPECT_EQ(picture.At(0, c), kNotPainted);
    }
    for (int y = 1; y < kOrbitalSize; ++y) {
      for (int x = 1; x < kOrbitalSize; ++x) {
        const bool inside = SampleColumn(3 * (x - 320), 3 * (y - 320)) < 300;
        ASSERT_EQ(picture.At(x, y) != kNotPainted, inside) << x << "," << y;
      }
    }
    EXPECT_NE(picture.At(320, 221), kNotPainted);  // r = 297
    EXPECT_EQ(picture.At(320, 220), kNotPainted);  // r = 300
  }
}

TEST(OrbitalGreysTest, NothingIsPaintedWithoutSamples) {
  OrbitalGreys greys;
  for (const std::int32_t last : {0, -5}) {
    const auto state = FlatSamples(1000, last, 0, 1);
    EXPECT_EQ(greys.Compute(*state, OrbitalQuantity::Density), GreyPicture{});
  }
}

TEST(OrbitalGreysTest, EdgeCasesOfSinglePixels) {
  struct Case {
    const char* name;
    OrbitalQuantity quantity;
    std::int32_t l;
    double zoom;
    int x, y;
    int grey;
  };
  // Flat samples equal to their normaliser: density l = 0 gives q = 102, radial l = 0 q = 224.4.
  const Case cases[] = {
      {"density l=0", OrbitalQuantity::Density, 0, 10, 400, 300, 153},
      {"radial l=0", OrbitalQuantity::RadialProbability, 0, 10, 400, 300, 31},
      {"centre l=2 lies on the horizontal: P = -0.5, q = 204 x 0.25 x 1.55 x 1.1 = 86.955",
       OrbitalQuantity::RadialProbability, 2, 1, 320, 320, 255 - 87},
      {"radial l=4 above the centre: P = 1", OrbitalQuantity::RadialProbability, 4, 10, 320, 100, 1},
      {"radial l=4 below the centre: P = 1", OrbitalQuantity::RadialProbability, 4, 10, 320, 500, 1},
      {"radial l=1 above the centre: P = 1", OrbitalQuantity::RadialProbability, 1, 10, 320, 2, 255 - 287},
      {"density l=3 below: P = -1, q = 102 x 7", OrbitalQuantity::Density, 3, 6, 320, 600, 1},
  };
  OrbitalGreys greys;
  for (const Case& c : cases) {
    const auto state = FlatSamples(4250, 3200, c.l, c.zoom);
    const GreyPicture picture = greys.Compute(*state, c.quantity);
    EXPECT_EQ(picture.At(c.x, c.y), std::max(c.grey, 1)) << c.name;
  }
}

TEST(OrbitalGreysTest, ARadialRunWithoutMaximumPaintsWhiteWithinItsColumns) {
  OrbitalGreys greys;
  const auto state = FlatSamples(0, 300, 2, 10);
  state->RadialProbColumns[5] = 40;  // outside 0 … RadialProbMax: taken as the maximum, 0
  const GreyPicture picture = greys.Compute(*state, OrbitalQuantity::RadialProbability);
  for (int y = 1; y < kOrbitalSize; ++y) {
    for (int x = 1; x < kOrbitalSize; ++x) {
      const bool inside = SampleColumn(3 * (x - 320), 3 * (y - 320)) < 300;
      ASSERT_EQ(picture.At(x, y), inside ? 255 : kNotPainted) << x << "," << y;
    }
  }
}

TEST(OrbitalGreysTest, TheHorizontalLineIsWhiteForOddL) {
  OrbitalGreys greys;
  for (const std::int32_t l : {1, 3}) {
    for (const OrbitalQuantity quantity : kQuantities) {
      const auto state = FlatSamples(4250, 3200, l, 10);
      const GreyPicture picture = greys.Compute(*state, quantity);
      for (int x = 1; x < kOrbitalSize; ++x) ASSERT_EQ(picture.At(x, 320), 255) << "l=" << l << " x=" << x;
      EXPECT_LT(picture.At(320, 319 - 100), 255);  // dark away from the line
    }
  }
}

// Real solver runs at every zoom, both quantities and every l: the cached, parallel computation
// gives every grey of the pixel-by-pixel one, also when its tables are reused.
TEST(OrbitalGreysTest, FastComputationEqualsPixelByPixelOne) {
  struct Run {
    solver::EnergySliders sliders;
    std::int32_t l;
  };
  const Run runs[] = {{{140, 0, 0, 0}, 0}, {{34, 1, 47, 0}, 1}, {{15, 11, 3, 0}, 2},
                      {{8, 50, 0, 0}, 3},  {{5, 44, 0, 0}, 4},  {{5, 0, 0, 0}, 4}};
  OrbitalGreys greys;
  int zoomIndex = 0;
  for (const double zoom : kZoomFactors) {
    for (const OrbitalQuantity quantity : kQuantities) {
      // Two runs per zoom and quantity, the l values taking turns.
      for (int k = 0; k < 2; ++k) {
        const Run& run = runs[(zoomIndex * 2 + k + (quantity == OrbitalQuantity::Density ? 0 : 3)) % 6];
        auto state = FreshState();
        RunSolver(*state, run.sliders, run.l);
        state->ZoomFactor = zoom;
        state->DensityNorm = solver::DensityNormFor(run.sliders.ScrollBar2);
        const GreyPicture expected = ComputeGreysPixelByPixel(*state, quantity);
        EXPECT_EQ(greys.Compute(*state, quantity), expected) << "zoom " << zoom << " l " << run.l;
      }
    }
    ++zoomIndex;
  }
}

TEST(OrbitalGreysTest, TablesPreparedAheadGiveTheSameGreys) {
  auto state = FreshState();
  RunSolver(*state, {50, 0, 0, 0}, 2);
  OrbitalGreys prepared;
  prepared.Prepare(4);
  OrbitalGreys background;
  background.PrepareInBackground({10, 8, 6, 4, 2, 1});
  for (const double zoom : {4.0, 10.0, 1.0}) {
    state->ZoomFactor = zoom;
    const GreyPicture expected = ComputeGreysPixelByPixel(*state, OrbitalQuantity::RadialProbability);
    EXPECT_EQ(prepared.Compute(*state, OrbitalQuantity::RadialProbability), expected) << zoom;
    EXPECT_EQ(background.Compute(*state, OrbitalQuantity::RadialProbability), expected) << zoom;
  }
}

// Without threads the zooms are prepared in idle slices: a rendering may come before, between or
// after them, and may need the very zoom the slices were at.
TEST(OrbitalGreysTest, RenderingsBetweenIdleSlicesGiveTheSameGreys) {
  auto state = FreshState();
  RunSolver(*state, {50, 0, 0, 0}, 3);
  state->DensityNorm = solver::DensityNormFor(50);
  OrbitalGreys greys;
  greys.PrepareInBackground({10, 8, 6, 4, 2, 1});
  const auto expectSameGreys = [&](double zoom) {
    state->ZoomFactor = zoom;
    EXPECT_EQ(greys.Compute(*state, OrbitalQuantity::Density),
              ComputeGreysPixelByPixel(*state, OrbitalQuantity::Density))
        << zoom;
  };
  expectSameGreys(6);
  for (int slice = 0; slice < 3; ++slice) rtl::RunIdleSlice();
  expectSameGreys(10);
  expectSameGreys(8);
  while (rtl::RunIdleSlice()) {
  }
  expectSameGreys(1);
}

}  // namespace
}  // namespace orbital
