/*
 * Fetches a picture in two calls, size before pixels, because the buffer the page writes into must
 * already have its final dimensions.
 */
#include "page_pictures.h"

#include <cstdint>

#include "canvas_pixels.h"
#include "dom_bridge.h"

namespace ui {

std::optional<TPixels> PagePicture(const char* name) {
  int width = 0;
  int height = 0;
  if (vd_picture_size(name, &width, &height) == 0 || width <= 0 || height <= 0) return std::nullopt;
  TPixels picture(width, height);
  vd_picture_pixels(name, reinterpret_cast<std::uint8_t*>(picture.Data()));
  TakeCanvasBytes(picture);
  return picture;
}

}  // namespace ui
