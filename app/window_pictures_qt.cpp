// The desktop's pictures: the ones compiled in as resources.
#include "pictures.h"
#include "platform/ui/qt/qt_pixels.h"
#include "window_pictures.h"

namespace {

QImage Resource(WindowPicture picture) {
  // There is no default case, so a compiler with switch warnings on can point out an enumerator
  // that has no picture here.
  switch (picture) {
    case WindowPicture::WaveHeading:
      return WaveHeadingPicture();
    case WindowPicture::Equation:
      return EquationPicture();
    case WindowPicture::DensityHeading:
      return DensityHeadingPicture();
    case WindowPicture::RadialHeading:
      return RadialHeadingPicture();
    case WindowPicture::OrbitalDensityHeading:
      return OrbitalDensityHeadingPicture();
    case WindowPicture::OrbitalRadialHeading:
      return OrbitalRadialHeadingPicture();
    case WindowPicture::DensityGlyph:
      return DensityGlyph();
    case WindowPicture::RadialGlyph:
      return RadialGlyph();
    case WindowPicture::InfoPage:
      return InfoPagePicture();
    case WindowPicture::Icon:
      return IconPicture();
  }
  // Reached only by a value that matches no case above; PictureOf then hands a null QImage to
  // ToPixels.
  return {};
}

}  // namespace

// Fetches and converts the picture on each call; nothing is kept here between calls.
ui::TPixels PictureOf(WindowPicture picture) { return ui::ToPixels(Resource(picture)); }
