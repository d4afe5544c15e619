/*
 * Converts a font's height between pixels and points, flipping the sign: 10 points give (960 + 36)
 * / 72 = 13, stored as -13, and Size turns that back into 10.
 */
#include "font.h"

namespace ui {

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// Rounded like the platform's MulDiv: halves away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
  // Widened first, so that the product cannot overflow an int.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

int TFont::Size() const { return -MulDivRounded(Height, kPointsPerInch, kPixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDivRounded(points, kPixelsPerInch, kPointsPerInch); }

}  // namespace ui
