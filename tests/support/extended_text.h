/*
 * Takes decimal digits from the runtime and lays them out in fixed or exponent notation, dropping
 * trailing zeros.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/rtl/decimal_digits.h"

// An extended value with `count` significant digits as printf's %.<count>Lg writes it
// ("6.6260687599999999997e-34", "78.956835208714868955"), on every processor.
inline std::string ExtendedText(rtl::Extended value, int count) {
  const rtl::DecimalDigits d = rtl::ToDecimalDigits(value, count);
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + d.digit[i]);
  // The digits are read as 0.d₁d₂… times ten to the exponent: 78.9 has exponent 2, so its first
  // digit has power 1.
  const int power = d.zero ? 0 : d.exponent - 1;  // of the first digit
  const auto trimmed = [](std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  };
  std::string text;
  if (power < -4 || power >= count) {
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", power < 0 ? '-' : '+', std::abs(power));
    text = trimmed(digits.substr(0, 1) + "." + digits.substr(1)) + exponent;
  } else if (power >= 0) {
    text = trimmed(digits.substr(0, power + 1) + "." + digits.substr(power + 1));
  } else {
    // Power -2 puts one zero after the point, as in 0.05.
    text = trimmed("0." + std::string(-power - 1, '0') + digits);
  }
  return (d.negative ? "-" : "") + text;
}
