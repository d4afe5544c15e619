#pragma once

#include <QWidget>
#include <functional>

#include "color.h"
#include "control.h"

namespace ui {

// A coloured container with a raised 1-pixel bevel (or none).
class TPanel : private QWidget, public TControl {
 public:
  TPanel(TControl* parent, int left, int top, int width, int height, TColor color, bool bevel = true);

  TColor Color() const { return color_; }

  // Pointer moves over the panel's own area, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;

 private:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  TColor color_;
  bool bevel_;
};

}  // namespace ui
