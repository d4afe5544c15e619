// The browser's pictures: the files of app/pictures/, decoded by the page.
#include "platform/ui/web/page_pictures.h"
#include "window_pictures.h"

namespace {

struct Place {
  const char* name;
  int width;
  int height;
};

Place PlaceOf(WindowPicture picture) {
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
    case WindowPicture::Icon:
      break;
  }
  return {nullptr, 32, 32};
}

}  // namespace

// A missing or damaged picture leaves a white one of its size, as on the desktop.
ui::TPixels PictureOf(WindowPicture picture) {
  const Place place = PlaceOf(picture);
  if (place.name != nullptr) {
    if (std::optional<ui::TPixels> loaded = ui::PagePicture(place.name);
        loaded && loaded->Width() == place.width && loaded->Height() == place.height) {
      return *loaded;
    }
  }
  return ui::TPixels(place.width, place.height);
}
