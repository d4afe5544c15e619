#pragma once

#include <QLabel>
#include <string>

#include "control.h"

namespace ui {

// A text sized to itself, in the parent's colour.
class TLabel : private QLabel, public TControl {
 public:
  TLabel(TControl* parent, int left, int top, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  // A font of its own; the label resizes to its text.
  void SetFont(const TFont& font) override;
};

}  // namespace ui
