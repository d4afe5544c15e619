/*
 * Stores the picture in the control, then hands that stored one to the page. The element starts
 * with the role of an image and an empty name and description.
 */
#include "platform/ui/image.h"

#include "canvas_pixels.h"
#include "native_control.h"

namespace ui {

class TImage::Peer : public TWebPeer {
  using TWebPeer::TWebPeer;
};

TImage::TImage(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent, VD_IMAGE, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())) {
  peer_.SetAccessible("img", "", "");
}

void TImage::SetPicture(const TPixels& picture) {
  picture_ = picture;
  ShowPicture(peer_.Handle(), picture_);
}

}  // namespace ui
