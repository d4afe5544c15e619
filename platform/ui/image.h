#pragma once

#include "control.h"
#include "pixels.h"

namespace ui {

// A picture shown unscaled from its top-left corner, clipped to the control.
//
// A picture lying on a paint box is painted by that surface as part of its background (so that
// drawings on the surface can cover it); its own widget then stays hidden and Visible only
// decides whether the surface paints it.
class TImage : public TControl {
 public:
  TImage(TControl* parent, int left, int top, int width, int height);

  void SetPicture(const TPixels& picture);
  const TPixels& Picture() const { return picture_; }

  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;

 private:
  friend class TPaintBox;
  void LieOnSurface();

  class Peer;  // the platform's picture
  Peer& peer_;
  TPixels picture_;
  bool visible_ = true;
  bool liesOnSurface_ = false;
};

}  // namespace ui
