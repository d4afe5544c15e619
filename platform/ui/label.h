#pragma once

#include <QLabel>
#include <string>

#include "control.h"

namespace ui {

// A text in the parent's colour, either sized to itself or of a given size with its words
// wrapped onto as many lines as it needs.
class TLabel : private QLabel, public TControl {
 public:
  // Sized to its text.
  TLabel(TControl* parent, int left, int top, const std::string& caption);
  // Of the given size, the text wrapped at word ends and line breaks.
  TLabel(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  // A font of its own; a label sized to its text resizes.
  void SetFont(const TFont& font) override;

 private:
  bool autoSize_;
};

}  // namespace ui
