/*
 * Changes a control's look through its own font and palette, one palette role per colour; text
 * boxes are painted from the roles Base and Text.
 */
#include "control_look.h"

#include <QPalette>

#include "qt_font.h"

namespace ui {

namespace {

void SetPaletteColor(QWidget& control, QPalette::ColorRole role, TColor color) {
  // Starts from the current palette, so colours set earlier in other roles stay.
  QPalette palette = control.palette();
  palette.setColor(role, QColor::fromRgb(ToPixel(color)));
  control.setPalette(palette);
}

}  // namespace

void ApplyFont(QWidget& control, const TFont& font) {
  control.setFont(ToQFont(font));
  SetPaletteColor(control, QPalette::WindowText, font.Color);
}

void ApplyColor(QWidget& control, TColor color) {
  SetPaletteColor(control, QPalette::Window, color);
  // Without this a plain child widget leaves its background to its parent.
  control.setAutoFillBackground(true);
}

void ApplyBoxColor(QWidget& box, TColor color) { SetPaletteColor(box, QPalette::Base, color); }

void ApplyBoxFont(QWidget& box, const TFont& font) {
  ApplyFont(box, font);
  SetPaletteColor(box, QPalette::Text, font.Color);
}

}  // namespace ui
