#pragma once

#include <QFont>
#include <string>

#include "color.h"

namespace ui {

// A font as the layout describes it. A negative Height is the character height in pixels;
// Size is the same in points at 96 pixels per inch (12 points = 16 pixels).
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -13;
  bool Bold = false;
  TColor Color = clWindowText;

  int Size() const;
  void SetSize(int points);
  friend bool operator==(const TFont&, const TFont&) = default;
};

// The Qt font for `font`: the named face when the system has it, otherwise a substitute of
// the same kind (sans-serif, serif or script) at the same pixel height and weight.
QFont ToQFont(const TFont& font);

}  // namespace ui
