/*
 * Creates the paint box for the orbital view and gives it its background, colour and font.
 */
#include "orbital_surface.h"

#include "orbital_rects.h"

namespace orbital {

ui::TPaintBox* NewOrbitalSurface(ui::TPanel& panel, const ui::TFont& font) {
  auto* surface =
      new ui::TPaintBox(&panel, kOrbitalSurfaceLeft, kOrbitalSurfaceTop, kOrbitalSize, kOrbitalSize);
  // The shape covers the paint box's own square, from (32, 32) to (672, 672).
  constexpr ui::TRect kShape{kOrbitalSurfaceLeft, kOrbitalSurfaceTop, kOrbitalSurfaceLeft + kOrbitalSize,
                             kOrbitalSurfaceTop + kOrbitalSize};
  surface->SetBackground({kShape, ui::RGB(0, 33, 66)});
  surface->SetParentColor(panel.Color());
  surface->SetSurfaceFont(font);
  // Comes last so that it works with the settings made above.
  surface->Refresh();
  return surface;
}

}  // namespace orbital
