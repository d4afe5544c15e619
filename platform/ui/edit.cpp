/*
 * A one-line Qt text box that is a control at the same time, passing its colour and font on to the
 * shared box helpers.
 */
#include "edit.h"

#include "accessibility.h"
#include "control_look.h"

namespace ui {

TEdit::TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text)
    : QLineEdit(QString::fromStdString(text), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
}

void TEdit::SetText(const std::string& text) {
  const QString newText = QString::fromStdString(text);
  // Compared before setText replaces the old text; setting the same text again announces nothing.
  const bool changed = newText != this->text();
  setText(newText);
  if (changed) AnnounceValueChange(*this, newText);
}

void TEdit::SetColor(TColor color) { ApplyBoxColor(*this, color); }

void TEdit::SetFont(const TFont& font) { ApplyBoxFont(*this, font); }

}  // namespace ui
