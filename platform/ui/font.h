#pragma once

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

}  // namespace ui
