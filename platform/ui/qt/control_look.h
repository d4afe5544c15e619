#pragma once

#include <QWidget>

#include "platform/ui/font.h"

namespace ui {

// Gives a control the font (face, height, weight) and the caption colour of `font`; children
// without a font of their own inherit both. (Text typed into boxes keeps its own colour.)
void ApplyFont(QWidget& control, const TFont& font);

// Fills the control's background with `color` (its own, or the one its children show through).
void ApplyColor(QWidget& control, TColor color);

// For text boxes: the background behind the text, and the font with the text in its colour.
void ApplyBoxColor(QWidget& box, TColor color);
void ApplyBoxFont(QWidget& box, const TFont& font);

}  // namespace ui
