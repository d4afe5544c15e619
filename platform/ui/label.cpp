#include "label.h"

#include "control_look.h"

namespace ui {

TLabel::TLabel(TControl* parent, int left, int top, const std::string& caption)
    : QLabel(QString::fromStdString(caption), WidgetOf(parent)), TControl(*this, parent) {
  move(left, top);
  adjustSize();
}

void TLabel::SetFont(const TFont& font) {
  ApplyFont(*this, font);
  adjustSize();
}

}  // namespace ui
