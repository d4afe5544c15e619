/*
 * Turns a binary extended value into rounded decimal digits, with exact big-number arithmetic for
 * the software type and through the C library's printf for the native long double. The software
 * path multiplies the significand up into a Decimal, writes that out as text and lets Rounded cut
 * it, so the value is rounded just once. Both paths clamp the count first and return the digits in
 * 0.ddd form.
 */
#include "decimal_digits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace rtl {
namespace {

// Rounds the decimal digit string of an exact value (no leading zeros) to `count` digits, ties to
// even; `exponent` is the decimal exponent of the whole string as 0.ddd… × 10^exponent.
DecimalDigits Rounded(bool negative, const std::string& all, int exponent, int count) {
  DecimalDigits result;
  result.negative = negative;
  result.count = count;
  std::vector<int> kept(count, 0);
  for (int i = 0; i < count && i < static_cast<int>(all.size()); ++i) kept[i] = all[i] - '0';
  bool up = false;
  if (static_cast<int>(all.size()) > count) {
    const int first = all[count] - '0';
    const bool restZero = all.find_first_not_of('0', count + 1) == std::string::npos;
    // A tie goes up only when the last kept digit is odd: 125 to two digits stays 12, while 135
    // becomes 14.
    up = first > 5 || (first == 5 && (!restZero || kept[count - 1] % 2 == 1));
  }
  if (up) {
    int i = count - 1;
    while (i >= 0 && kept[i] == 9) kept[i--] = 0;
    if (i >= 0) {
      ++kept[i];
    } else {
      // All nines became zeros, so a leading 1 goes in and the last zero drops out to keep `count`
      // digits: 9995 to three digits turns into 100 with exponent 5.
      kept.insert(kept.begin(), 1);
      kept.pop_back();
      ++exponent;
    }
  }
  std::copy(kept.begin(), kept.end(), result.digit.begin());
  result.zero = false;
  result.exponent = exponent;
  return result;
}

// A natural number in base 10^9, lowest limb first.
class Decimal {
 public:
  explicit Decimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }
  void MultiplyBy(std::uint64_t factor) {  // factor below 2^31
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = limb * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    // The carry stays below the factor but can exceed kBase, so up to two limbs may be appended.
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }
  std::string Text() const {
    std::string text = std::to_string(limbs_.back());
    char limb[16];
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      // Lower limbs are padded to nine digits to hold their place; the top limb is not, which
      // gives Rounded its string without leading zeros.
      std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(*it));
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

}  // namespace

namespace soft {

DecimalDigits ToDecimalDigits(SoftExtended value, int count) {
  count = std::clamp(count, 1, DecimalDigits::kMaxCount);
  DecimalDigits result;
  result.count = count;
  result.negative = value.SignBit();
  // Infinities and NaNs return marked as zero, so a caller has to test for them first, as
  // FloatToStrF does.
  if (value.IsZero() || !value.IsFinite()) return result;
  // value = significand × 2^power exactly; written as an integer times a power of ten.
  const SoftExtended::Unpacked u = value.Unpack();
  int power = u.exponent - SoftExtended::kBias - 63;
  Decimal number(u.significand);
  int tenPower = 0;
  if (power > 0) {
    for (; power >= 30; power -= 30) number.MultiplyBy(std::uint64_t{1} << 30);
    number.MultiplyBy(std::uint64_t{1} << power);
  } else if (power < 0) {  // m × 2^−k = m × 5^k × 10^−k
    tenPower = power;
    int k = -power;
    for (; k >= 13; k -= 13) number.MultiplyBy(1220703125);  // 5^13
    std::uint64_t rest = 1;
    for (; k > 0; --k) rest *= 5;
    number.MultiplyBy(rest);
  }
  const std::string text = number.Text();
  // For 0.5 the product 2^63 × 5^64 has 64 digits and tenPower is −64, giving exponent 0 and first
  // digit 5.
  return Rounded(result.negative, text, static_cast<int>(text.size()) + tenPower, count);
}

}  // namespace soft

DecimalDigits ToDecimalDigits(Extended value, int count) {
#if VELMORAT_SOFT_EXTENDED
  return soft::ToDecimalDigits(value, count);
#else
  // glibc prints long doubles exactly rounded in the current (nearest) mode.
  count = std::clamp(count, 1, DecimalDigits::kMaxCount);
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", count - 1, value);
  DecimalDigits result;
  result.count = count;
  const char* p = text;
  if (*p == '-') {
    result.negative = true;
    ++p;
  }
  int n = 0;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && n < count) result.digit[n++] = *p - '0';
  }
  const int e = (*p == 'e') ? std::atoi(p + 1) : 0;
  result.zero = std::all_of(result.digit.begin(), result.digit.begin() + count, [](int d) { return d == 0; });
  // printf puts one digit before the point and the result has none, hence the added one: 1.234e+02
  // becomes 0.1234 × 10^3.
  result.exponent = result.zero ? 0 : e + 1;
  return result;
#endif
}

}  // namespace rtl
