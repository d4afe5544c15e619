// The browser's pictures: the files of app/pictures/, decoded by the page.
#include "platform/ui/web/page_pictures.h"
#include "window_pictures.h"

// A missing or damaged picture leaves a white one of its size, as on the desktop.
ui::TPixels PictureOf(WindowPicture picture) {
  const PictureFile place = FileOf(picture);
  // The page's icons stand for the window's.
  if (picture != WindowPicture::Icon) {
    if (std::optional<ui::TPixels> loaded = ui::PagePicture(place.name);
        loaded && loaded->Width() == place.width && loaded->Height() == place.height) {
      return *loaded;
    }
  }
  return ui::TPixels(place.width, place.height);
}
