#pragma once

#include "platform/rtl/translation.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

// The window's colours, its font and the size its controls need.
namespace form1_style {

inline constexpr ui::TColor kFormColor = ui::RGB(100, 100, 100);
inline constexpr ui::TColor kPanelColor = ui::RGB(64, 64, 64);
inline constexpr ui::TColor kBoxColor = ui::RGB(81, 81, 81);
inline constexpr ui::TColor kReadOnlyYellow = ui::RGB(255, 255, 185);

// A font of the layout, "MS Sans Serif" unless another face is named.
inline ui::TFont Font(int height, bool bold, ui::TColor color, const char* face = "MS Sans Serif") {
  return ui::TFont{face, height, bold, color};
}

// The window's own font, which every control without one of its own shows.
inline const ui::TFont kFormFont = Font(-13, true, ui::clWindowText);

// Why the student's levels in the term scheme lie below Bohr's dashed ones.
inline constexpr const char* kTermSchemeInfo = rtl::TrLater(
    "Gestrichelt: Bohr, −13,6 eV/\u2060n². Ihre Werte liegen tiefer: wegen der Konstanten "
    "(−13,606 eV/\u2060n²) und der Schrittweite der Integration.");

// The panels fill the client area from (8, 8) to (1017, 713), with the same margin beyond.
inline constexpr int kClientWidth = 1025;
inline constexpr int kClientHeight = 721;

}  // namespace form1_style
