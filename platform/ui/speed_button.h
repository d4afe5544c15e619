#pragma once

#include <functional>

#include "control.h"
#include "pixels.h"

namespace ui {

// A button that shows only a glyph, the glyph's white standing for the button face.
// Click() runs the handler at once.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(TControl* parent, int left, int top, int width, int height);

  void SetGlyph(const TPixels& glyph);
  void Click();

  std::function<void()> OnClick;

 private:
  class Peer;  // the platform's button
  Peer& peer_;
};

}  // namespace ui
