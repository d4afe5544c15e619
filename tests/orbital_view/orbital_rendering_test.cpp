// The renderings on the orbital surface: greys where painted, background elsewhere, the copy.
#include "orbital/orbital_rendering.h"

#include <gtest/gtest.h>

#include "orbital/greys_pixel_by_pixel.h"
#include "orbital_surfaces.h"
#include "pixels.h"
#include "solver_run.h"

namespace orbital {
namespace {

ZoomButtons ZoomButton(int index) {
  ZoomButtons buttons{};
  buttons[index] = true;
  return buttons;
}

// Every pixel of the surface: the grey where the rendering paints, else the cleared surface.
void ExpectPainted(const ui::TPixels& surface, const GreyPicture& greys) {
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 640; ++x) {
      const std::uint8_t g = greys.At(x, y);
      const bool border = x == 0 || y == 0 || x == 639 || y == 639;
      const ui::TColor expected = g != kNotPainted ? ui::RGB(g, g, g) : border ? kShapeBorder : ui::clWhite;
      ASSERT_EQ(ColorAt(surface, x, y), expected) << x << "," << y;
    }
  }
}

TEST(OrbitalRenderingTest, DensityTakesZoomAndNormaliserFromTheControlsAndKeepsThePicture) {
  OrbitalSurfaces surfaces;
  OrbitalGreys greys;
  auto state = FreshState();
  RunSolver(*state, {34, 1, 47, 0}, 1);  // 2p, last column 417
  RenderDensityOrbital(*state, ZoomButton(1), 34, greys, surfaces.rendering);
  EXPECT_EQ(state->ZoomFactor, 8);
  EXPECT_EQ(state->DensityNorm, 34 * 30 + 50);
  // The disc r < LastColumn reaches 417 / 2.4 ≈ 174 pixels out; the corners stay white.
  EXPECT_EQ(ColorAt(surfaces.Picture(), 30, 30), ui::clWhite);
  ExpectPainted(surfaces.Picture(), ComputeGreysPixelByPixel(*state, OrbitalQuantity::Density));
  EXPECT_EQ(surfaces.OrbitalRenderImage.Image(), surfaces.Picture());
}

TEST(OrbitalRenderingTest, RadialLeavesTheDensityNormaliserAlone) {
  OrbitalSurfaces surfaces;
  OrbitalGreys greys;
  auto state = FreshState();
  RunSolver(*state, {5, 0, 0, 0}, 4);
  state->DensityNorm = 777;
  RenderRadialOrbital(*state, ZoomButton(5), greys, surfaces.rendering);
  EXPECT_EQ(state->ZoomFactor, 1);
  EXPECT_EQ(state->DensityNorm, 777);
  ExpectPainted(surfaces.Picture(), ComputeGreysPixelByPixel(*state, OrbitalQuantity::RadialProbability));
  EXPECT_EQ(surfaces.OrbitalRenderImage.Image(), surfaces.Picture());
}

TEST(OrbitalRenderingTest, WithoutACheckedZoomButtonTheLastZoomStays) {
  OrbitalSurfaces surfaces;
  OrbitalGreys greys;
  auto state = FreshState();
  RunSolver(*state, {140, 0, 0, 0}, 0);
  state->ZoomFactor = 1.0;  // the value from start-up
  RenderRadialOrbital(*state, ZoomButtons{}, greys, surfaces.rendering);
  EXPECT_EQ(state->ZoomFactor, 1.0);
  ExpectPainted(surfaces.Picture(), ComputeGreysPixelByPixel(*state, OrbitalQuantity::RadialProbability));
}

TEST(OrbitalRenderingTest, UnpaintedPixelsKeepWhateverTheSurfaceShowed) {
  OrbitalSurfaces surfaces;
  OrbitalGreys greys;
  auto state = FreshState();
  RunSolver(*state, {140, 0, 0, 0}, 0);  // last column 135: a small disc at zoom 10
  surfaces.PaintBox1->Canvas().SetPixel(5, 5, ui::clRed);
  RenderDensityOrbital(*state, ZoomButton(0), 140, greys, surfaces.rendering);
  EXPECT_EQ(ColorAt(surfaces.Picture(), 5, 5), ui::clRed);
  EXPECT_EQ(ColorAt(surfaces.OrbitalRenderImage.Image(), 5, 5), ui::clRed);
  EXPECT_NE(ColorAt(surfaces.Picture(), 320, 320), ui::clWhite);
}

TEST(OrbitalRenderingTest, PaintGreysPaintsEveryRunOfARowAndLeavesTheGapsAlone) {
  ui::TBitmap canvasImage(kOrbitalSize, kOrbitalSize);
  FillRendering(canvasImage, ui::clRed);
  GreyPicture picture;
  // Row 7: two runs with a gap, one of them at the right edge; row 8: a single pixel at column 0.
  for (int x : {3, 4, 5, 9, 638, 639}) picture.At(x, 7) = static_cast<std::uint8_t>(x % 250 + 1);
  picture.At(0, 8) = 200;
  PaintGreys(canvasImage.Canvas(), picture);
  const ui::TPixels& image = canvasImage.Image();
  for (int y = 0; y < kOrbitalSize; ++y) {
    for (int x = 0; x < kOrbitalSize; ++x) {
      const std::uint8_t g = picture.At(x, y);
      ASSERT_EQ(ColorAt(image, x, y), g == kNotPainted ? ui::clRed : ui::RGB(g, g, g)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace orbital
