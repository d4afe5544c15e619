#pragma once

#include <array>

#include "extended.h"
#include "soft_extended.h"

namespace rtl {

// A finite value rounded to `count` significant decimal digits (1 … 21), to nearest with exact
// ties to even: 0.d₁d₂…d_count × 10^exponent. Zero gives all digits 0 and exponent 0.
struct DecimalDigits {
  static constexpr int kMaxCount = 21;
  bool negative = false;
  bool zero = true;
  int exponent = 0;
  int count = 0;
  std::array<int, kMaxCount> digit{};
};

DecimalDigits ToDecimalDigits(Extended value, int count);

namespace soft {
// The same for the software type: the exact binary value written out in decimal, then rounded.
DecimalDigits ToDecimalDigits(SoftExtended value, int count);
}  // namespace soft

}  // namespace rtl
