/*
 * Maps each picture of the window to its file name and pixel size; the names are string literals,
 * so callers never free them.
 */
#include "window_pictures.h"

PictureFile FileOf(WindowPicture picture) {
  switch (picture) {
    case WindowPicture::WaveHeading:
      return {"image1.png", 191, 23};
    case WindowPicture::Equation:
      return {"image5.png", 572, 121};
    case WindowPicture::DensityHeading:
      return {"image2.png", 302, 31};
    case WindowPicture::RadialHeading:
      return {"image4.png", 454, 32};
    case WindowPicture::OrbitalDensityHeading:
      return {"image6.png", 436, 31};
    case WindowPicture::OrbitalRadialHeading:
      return {"image7.png", 436, 31};
    case WindowPicture::DensityGlyph:
      return {"density_glyph.png", 66, 28};
    case WindowPicture::RadialGlyph:
      return {"radial_glyph.png", 159, 30};
    case WindowPicture::InfoPage:
      return {"image3.jpg", 800, 961};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case WindowPicture::Icon:
      break;
  }
  return {"icon32.png", 32, 32};
}
