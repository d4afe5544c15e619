#include "edit.h"

#include "control_look.h"

namespace ui {

TEdit::TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text)
    : QLineEdit(QString::fromStdString(text), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
}

void TEdit::SetColor(TColor color) { ApplyBoxColor(*this, color); }

void TEdit::SetFont(const TFont& font) { ApplyBoxFont(*this, font); }

}  // namespace ui
