#include "edit.h"

#include <QPalette>

#include "control_look.h"

namespace ui {

TEdit::TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text)
    : QLineEdit(QString::fromStdString(text), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
}

void TEdit::SetColor(TColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, QColor::fromRgb(ToPixel(color)));
  setPalette(colors);
}

void TEdit::SetFont(const TFont& font) {
  ApplyFont(*this, font);
  QPalette colors = palette();
  colors.setColor(QPalette::Text, QColor::fromRgb(ToPixel(font.Color)));
  setPalette(colors);
}

}  // namespace ui
