#include "image.h"

namespace ui {

void TImage::SetVisible(bool visible) {
  visible_ = visible;
  if (!liesOnSurface_) SetPlatformVisible(visible);
}

// The surface paints the picture from here on: the picture's own element stays hidden.
void TImage::LieOnSurface() {
  liesOnSurface_ = true;
  SetPlatformVisible(false);
}

}  // namespace ui
