#pragma once

#include <QWidget>
#include <functional>

#include "color.h"
#include "font.h"

namespace ui {

// A coloured container with a raised 1-pixel bevel (or none).
class TPanel : public QWidget {
 public:
  TPanel(QWidget* parent, int left, int top, int width, int height, TColor color, bool bevel = true);

  TColor Color() const { return color_; }
  void SetFont(const TFont& font);

  // Pointer moves over the panel's own area, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TColor color_;
  bool bevel_;
};

}  // namespace ui
