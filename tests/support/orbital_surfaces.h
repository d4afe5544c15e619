#pragma once

#include "orbital/orbital_composition.h"
#include "orbital/orbital_rects.h"
#include "orbital/orbital_rendering.h"
#include "orbital/orbital_surface.h"
#include "plot_surfaces.h"

inline constexpr ui::TColor kShapeBorder = ui::RGB(0, 33, 66);
inline constexpr ui::TColor kDensityHeading = ui::RGB(210, 230, 250);
inline constexpr ui::TColor kRadialHeading = ui::RGB(250, 220, 200);

// The orbital surface on its panel, the two images and stand-ins for the two heading pictures,
// as on the window's orbital panel.
struct OrbitalSurfaces {
  ui::TPanel panel{nullptr, 0, 0, 1009, 705, kPanelColor};
  ui::TPaintBox* PaintBox1 = orbital::NewOrbitalSurface(panel, SurfaceFont());
  ui::TBitmap OrbitalRenderImage{orbital::kOrbitalSize, orbital::kOrbitalSize};
  ui::TBitmap OrbitalViewImage{orbital::kOrbitalSize, orbital::kOrbitalSize};
  ui::TPixels densityHeading =
      FlatPicture(orbital::kOrbitalHeadingWidth, orbital::kOrbitalHeadingHeight, kDensityHeading);
  ui::TPixels radialHeading =
      FlatPicture(orbital::kOrbitalHeadingWidth, orbital::kOrbitalHeadingHeight, kRadialHeading);
  orbital::OrbitalHeadings headings{densityHeading, radialHeading};
  orbital::OrbitalRenderView rendering{*PaintBox1, OrbitalRenderImage};
  orbital::OrbitalView view{*PaintBox1, OrbitalRenderImage, OrbitalViewImage};

  const ui::TPixels& Picture() const { return PaintBox1->Picture(); }
};

// A rendering of one colour, to compose over.
inline void FillRendering(ui::TBitmap& rendering, ui::TColor colour) {
  for (int y = 0; y < rendering.Height(); ++y) {
    for (int x = 0; x < rendering.Width(); ++x) rendering.Canvas().SetPixel(x, y, colour);
  }
}
