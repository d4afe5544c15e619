#pragma once

#include <cstdint>

namespace ui {

// A colour as the window layout numbers it: blue·65536 + green·256 + red.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;  // RGB(0,128,0)
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWindowText = clBlack;

inline constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
inline constexpr TColor RGB(int red, int green, int blue) {
  return static_cast<TColor>(red & 0xFF) | static_cast<TColor>(green & 0xFF) << 8 |
         static_cast<TColor>(blue & 0xFF) << 16;
}

// Conversions to and from the 0xAARRGGBB pixels of a 32-bit image (alpha always opaque).
inline constexpr std::uint32_t ToPixel(TColor c) {
  return 0xFF000000u | static_cast<std::uint32_t>(RedOf(c)) << 16 |
         static_cast<std::uint32_t>(GreenOf(c)) << 8 | static_cast<std::uint32_t>(BlueOf(c));
}
inline constexpr TColor FromPixel(std::uint32_t pixel) {
  return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
             static_cast<int>(pixel & 0xFF));
}

}  // namespace ui
