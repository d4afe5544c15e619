/*
 * Writes an extended value as fixed-point text, switching to scientific when the integer part
 * needs more digits than the precision. The value passes through ToDecimalDigits at 18 digits,
 * then KeepDigits rounds it again to the places wanted, and the text is assembled from those
 * digits with zeros filling the gaps.
 */
#include "float_to_str.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "decimal_digits.h"
#include "format_settings.h"
#include "math.h"

namespace rtl {
namespace {

constexpr int kSignificantDigits = 18;

// Keeps the first `keep` digits, rounding half away from zero on the first dropped digit.
// Returns the kept digits; `exponent` grows by one when the rounding carries out.
std::vector<int> KeepDigits(const DecimalDigits& number, int keep, int& exponent) {
  exponent = number.exponent;
  // Below 0 even the first digit lies under half of the last place shown, so nothing remains. A
  // `keep` of 0 can still round up: 0.6 without decimals yields a single 1 with exponent 1.
  if (keep < 0) return {};
  keep = std::min(keep, kSignificantDigits);
  std::vector<int> kept(number.digit.begin(), number.digit.begin() + keep);
  if (keep < kSignificantDigits && number.digit[keep] >= 5) {
    int i = keep - 1;
    while (i >= 0 && kept[i] == 9) kept[i--] = 0;
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), 1);
      ++exponent;
    }
  }
  return kept;
}

std::string Scientific(const DecimalDigits& number, int precision, char separator) {
  int exponent = 0;
  std::vector<int> kept = KeepDigits(number, precision, exponent);
  // A carry through all nines leaves one digit too many: 9999 at precision 3 arrives as 1000, is
  // cut to 100 and prints as 1E+04.
  kept.resize(std::min<std::size_t>(kept.size(), precision));
  while (kept.size() > 1 && kept.back() == 0) kept.pop_back();
  std::string text = number.negative ? "-" : "";
  text += static_cast<char>('0' + kept[0]);
  if (kept.size() > 1) {
    text += separator;
    for (std::size_t i = 1; i < kept.size(); ++i) text += static_cast<char>('0' + kept[i]);
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent - 1 < 0 ? '-' : '+', std::abs(exponent - 1));
  return text + tail;
}

}  // namespace

std::string FloatToStrF(Extended value, FloatFormat /*format*/, int precision, int digits,
                        char decimalSeparator) {
  if (IsNaN(value)) return "NAN";
  if (IsInfinite(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, kSignificantDigits);
  digits = std::clamp(digits, 0, kSignificantDigits);

  const DecimalDigits number = ToDecimalDigits(value, kSignificantDigits);
  if (number.exponent > precision) return Scientific(number, precision, decimalSeparator);

  int exponent = 0;
  const std::vector<int> kept = KeepDigits(number, std::min(precision, number.exponent + digits), exponent);
  const auto digitAt = [&](int position) {  // position 0 is the first digit after 10^exponent
    return position >= 0 && position < static_cast<int>(kept.size()) ? kept[position] : 0;
  };

  std::string text;
  if (exponent <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < exponent; ++i) text += static_cast<char>('0' + digitAt(i));
  }
  if (digits > 0) {
    text += decimalSeparator;
    // Positions before the first kept digit read as 0: 0.0123 with four decimals has exponent −1,
    // so the first decimal is a zero.
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + digitAt(exponent + i));
  }
  const bool shownAsZero = std::all_of(kept.begin(), kept.end(), [](int d) { return d == 0; });
  // The sign depends on the rounded digits, so −0.001 with two decimals prints as 0.00; an empty
  // `kept` counts as zero too.
  if (number.negative && !shownAsZero) text.insert(text.begin(), '-');
  return text;
}

std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings().DecimalSeparator);
}

}  // namespace rtl
