#pragma once

#include <QLabel>
#include <string>

#include "font.h"

namespace ui {

// A text sized to itself, in the parent's colour.
class TLabel : public QLabel {
 public:
  TLabel(QWidget* parent, int left, int top, const std::string& caption);

  // A font of its own; the label resizes to its text.
  void SetFont(const TFont& font);
};

}  // namespace ui
