#pragma once

#include <string>

#include "extended.h"

namespace rtl {

enum class FloatFormat { ffFixed };

// Formats a value in the fixed format with `digits` decimals.
//
// The value is first taken to 18 significant decimal digits (nearest, exact ties to even);
// those are then cut to at most `precision` significant digits and `digits` decimals, a
// dropped part beginning with 5 or more rounding the magnitude up (half away from zero).
// Negative results carry a leading minus, at least one digit stands before the separator,
// and exactly `digits` digits follow it. A value with more integer digits than `precision`
// is written in the scientific format (d,ddd…E+xx) instead; NaN and infinities as
// "NAN", "INF", "-INF". precision is taken into 1 … 18, digits into 0 … 18.
std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits, char decimalSeparator);

// The same with the decimal separator of FormatSettings().
std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits);

}  // namespace rtl
