#pragma once

#include <QImage>
#include <QToolButton>
#include <functional>

namespace ui {

// A button that shows only a glyph, the glyph's white standing for the button face.
// Click() runs the handler at once.
class TSpeedButton : public QToolButton {
 public:
  TSpeedButton(QWidget* parent, int left, int top, int width, int height);

  void SetGlyph(const QImage& glyph);
  void Click();

  std::function<void()> OnClick;
};

}  // namespace ui
