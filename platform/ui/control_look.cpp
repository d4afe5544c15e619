/*
 * Changes a widget's palette by editing a copy and setting it back, so the roles not touched here
 * keep their values.
 */
#include "control_look.h"

#include <QPalette>

namespace ui {

void ApplyFont(QWidget& control, const TFont& font) {
  control.setFont(ToQFont(font));
  QPalette palette = control.palette();
  const QColor color = QColor::fromRgb(ToPixel(font.Color));
  palette.setColor(QPalette::WindowText, color);
  control.setPalette(palette);
}

void ApplyColor(QWidget& control, TColor color) {
  QPalette palette = control.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(ToPixel(color)));
  control.setPalette(palette);
  // A plain child widget paints its Window colour only with this switched on.
  control.setAutoFillBackground(true);
}

}  // namespace ui
