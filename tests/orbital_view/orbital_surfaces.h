#pragma once

#include <QWidget>

#include "../plots/plot_surfaces.h"
#include "orbital/orbital_composition.h"
#include "orbital/orbital_rendering.h"

inline constexpr ui::TColor kShapeBorder = ui::RGB(0, 33, 66);
inline constexpr ui::TColor kDensityHeading = ui::RGB(210, 230, 250);
inline constexpr ui::TColor kRadialHeading = ui::RGB(250, 220, 200);

// The orbital surface at (32, 32) on its white shape with the dark blue border, the two images
// and stand-ins for the two 436×31 heading pictures, as on the window's orbital panel.
struct OrbitalSurfaces {
  QWidget panel;
  ui::TPaintBox* PaintBox1 = new ui::TPaintBox(&panel, 32, 32, 640, 640);
  ui::TBitmap OrbitalRenderImage{640, 640};
  ui::TBitmap OrbitalViewImage{640, 640};
  QImage densityHeading = FlatPicture(436, 31, kDensityHeading);
  QImage radialHeading = FlatPicture(436, 31, kRadialHeading);
  OrbitalHeadings headings{densityHeading, radialHeading};
  OrbitalRenderView rendering{*PaintBox1, OrbitalRenderImage};
  OrbitalView view{*PaintBox1, OrbitalRenderImage, OrbitalViewImage};

  OrbitalSurfaces() {
    PaintBox1->SetBackground({{32, 32, 672, 672}, kShapeBorder});
    PaintBox1->SetParentColor(ui::RGB(64, 64, 64));
    PaintBox1->SetSurfaceFont(SurfaceFont());
    PaintBox1->Refresh();
  }

  const QImage& Picture() const { return PaintBox1->Picture(); }
};

// A rendering of one colour, to compose over.
inline void FillRendering(ui::TBitmap& rendering, ui::TColor colour) {
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 640; ++x) rendering.Canvas().SetPixel(x, y, colour);
  }
}
