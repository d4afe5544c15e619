#pragma once

#include <QImage>
#include <QToolButton>
#include <functional>

#include "control.h"

namespace ui {

// A button that shows only a glyph, the glyph's white standing for the button face.
// Click() runs the handler at once.
class TSpeedButton : private QToolButton, public TControl {
 public:
  TSpeedButton(TControl* parent, int left, int top, int width, int height);

  void SetGlyph(const QImage& glyph);
  void Click();

  std::function<void()> OnClick;
};

}  // namespace ui
