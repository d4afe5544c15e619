#pragma once

// The x87 80-bit extended format in software, for processors whose long double is another format.
//
// A value is a sign bit, a 15-bit exponent biased by 16383 and a 64-bit significand whose top bit
// is the explicit integer bit, exactly as the x87 unit stores it. Every operation gives the x87's
// result with its precision control at 64 bits and rounding to nearest (ties to even): each result
// is rounded once, denormal results are rounded at their own precision, overflow gives an infinity,
// an invalid operation the "real indefinite" NaN, and a NaN operand comes back quieted. Operands are
// the encodings the unit itself produces (no pseudo-denormals, unnormals or pseudo-NaNs).
//
// Integers and doubles convert exactly; a long double literal converts at compile time, rounded to
// 64 bits where long double is wider. The basic operations are constexpr, so constants may be
// computed at compile time exactly as at run time.

#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

#include "wide_int.h"

// Long double literals convert in an immediate function, so that long double arithmetic can never
// stand in for extended arithmetic unnoticed. Clang 14 (Debian's Emscripten) crashes on some
// immediate invocations; there the conversion is an ordinary constexpr one, and the builds with
// GCC catch every misuse.
#if defined(__clang__) && __clang_major__ < 15
#define VELMORAT_LITERAL_CONVERSION constexpr
#else
#define VELMORAT_LITERAL_CONVERSION consteval
#endif

namespace rtl {

class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7fff;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr SoftExtended() = default;

  template <std::integral T>
  constexpr SoftExtended(T value) {  // NOLINT: exact, as the x87 loads integers
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    *this = FromMagnitude(negative, magnitude);
  }

  constexpr SoftExtended(double value);  // NOLINT: exact

  // Literals only: a long double reaches this type only as a constant.
  VELMORAT_LITERAL_CONVERSION SoftExtended(long double value);  // NOLINT

  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  constexpr bool SignBit() const { return (signExponent_ & 0x8000) != 0; }
  constexpr int BiasedExponent() const { return signExponent_ & kMaxExponent; }
  constexpr bool IsNaN() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) != 0; }
  constexpr bool IsInfinite() const { return BiasedExponent() == kMaxExponent && (significand_ << 1) == 0; }
  constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
  constexpr bool IsFinite() const { return BiasedExponent() != kMaxExponent; }

  static constexpr SoftExtended Infinity(bool negative) {
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent), kIntegerBit);
  }
  static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? 0x8000 : 0, 0); }
  // The x87's answer to an invalid operation.
  static constexpr SoftExtended Indefinite() { return FromBits(0xffff, kIntegerBit | kQuietBit); }
  static constexpr SoftExtended QuietNaN() { return FromBits(kMaxExponent, kIntegerBit | kQuietBit); }

  // Rounded to nearest double, as the x87 stores a 64-bit real.
  explicit constexpr operator double() const;
  // Truncated towards zero, as a C cast; out of range the integer indefinite (the smallest value).
  template <std::signed_integral T>
  explicit constexpr operator T() const {
    const std::int64_t truncated = Truncate();
    if (truncated < std::numeric_limits<T>::min() || truncated > std::numeric_limits<T>::max()) {
      return std::numeric_limits<T>::min();
    }
    return static_cast<T>(truncated);
  }

  // Nearest integer, ties to even (FISTP in the default mode); out of range or NaN the integer
  // indefinite, the smallest 64-bit integer.
  constexpr std::int64_t RoundToInt64() const;
  constexpr std::int64_t Truncate() const;

  friend constexpr SoftExtended operator-(SoftExtended x) {
    x.signExponent_ ^= 0x8000;
    return x;
  }
  friend constexpr SoftExtended operator+(SoftExtended x) { return x; }
  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    if (a.IsZero() && b.IsZero()) return true;
    return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.SignBit() != b.SignBit()) return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    const auto magnitude = [](SoftExtended x) { return wide::Make(x.BiasedExponent(), x.significand_); };
    const wide::u128 ma = magnitude(a);
    const wide::u128 mb = magnitude(b);
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
  }

  // The significand of `x` with the biased exponent of its top bit, denormals normalised: the
  // value is significand × 2^(exponent − 16383 − 63). For finite non-zero values.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };
  constexpr Unpacked Unpack() const {
    if (BiasedExponent() != 0) return {SignBit(), BiasedExponent(), significand_};
    const int shift = std::countl_zero(significand_);
    return {SignBit(), 1 - shift, significand_ << shift};
  }

  // Rounds significand × 2^(exponent − 16383 − 127), the top bit of `significand` set (its lowest
  // bit may stand for any non-zero bits below), to nearest even into the format.
  static constexpr SoftExtended RoundAndPack(bool negative, int exponent, wide::u128 significand);

  // The quieted NaN an operation with these operands gives, by the x87's rules: a single NaN
  // operand comes back quieted; of two, a quiet one before a signalling one, then the larger
  // significand, then the positive one.
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b);

 private:
  static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return Zero(negative);
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kBias + 63 - shift)), magnitude << shift);
  }
  static constexpr SoftExtended Quieted(SoftExtended x) {
    x.significand_ |= kQuietBit;
    return x;
  }

  // Inlined into every loop that computes: most of a step's time would otherwise be calls. Two
  // normal operands go straight to the core of the operation; the others first through AddAny,
  // MultiplyAny and DivideAny, which answer the special values and unpack denormals.
  [[gnu::always_inline]] static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
  [[gnu::always_inline]] static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b);
  [[gnu::always_inline]] static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended AddAny(SoftExtended a, SoftExtended b, bool subtract);
  static constexpr SoftExtended MultiplyAny(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended DivideAny(SoftExtended a, SoftExtended b);

  // The cores, on finite non-zero unpacked operands, in 64-bit words.
  [[gnu::always_inline]] static constexpr SoftExtended AddUnpacked(Unpacked x, Unpacked y);
  [[gnu::always_inline]] static constexpr SoftExtended MultiplyUnpacked(bool negative, Unpacked x, Unpacked y);
  [[gnu::always_inline]] static constexpr SoftExtended DivideUnpacked(bool negative, Unpacked x, Unpacked y);

  // Both operands normal and finite: the common case.
  static constexpr bool BothNormal(SoftExtended a, SoftExtended b) {
    return static_cast<unsigned>(a.BiasedExponent() - 1) < kMaxExponent - 1 &&
           static_cast<unsigned>(b.BiasedExponent() - 1) < kMaxExponent - 1;
  }
  constexpr Unpacked UnpackNormal(bool negative) const { return {negative, BiasedExponent(), significand_}; }

  // Whether `kept` rounds up to nearest even when `rest` (the dropped bits, their first one at the
  // top) follows it.
  static constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest) {
    return rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0);
  }
  // Rounds high·2^64 + low (high's top bit set) with the biased exponent of that bit: inline when
  // the result is normal, through RoundAndPack otherwise.
  static constexpr SoftExtended RoundWords(bool negative, int exponent, std::uint64_t high, std::uint64_t low) {
    if (exponent < 1 || exponent >= kMaxExponent - 1) return RoundAndPack(negative, exponent, wide::Make(high, low));
    if (RoundsUp(high, low) && ++high == 0) {
      high = kIntegerBit;
      ++exponent;
    }
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), high);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

// ---- implementation ------------------------------------------------------------------------

constexpr SoftExtended SoftExtended::RoundAndPack(bool negative, int exponent, wide::u128 significand) {
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (exponent >= kMaxExponent) return Infinity(negative);
  if (exponent <= 0) {  // a denormal result: rounded at the precision it keeps
    significand = wide::ShiftRightSticky(significand, 1 - exponent);
    exponent = 0;
  }
  std::uint64_t kept = wide::High(significand);
  if (RoundsUp(kept, wide::Low(significand))) {
    ++kept;
    if (kept == 0) {  // carried out of the top bit
      kept = kIntegerBit;
      ++exponent;
      if (exponent >= kMaxExponent) return Infinity(negative);
    }
  }
  if (exponent == 0 && (kept & kIntegerBit) != 0) exponent = 1;  // rounded up to the smallest normal
  return FromBits(static_cast<std::uint16_t>(sign | exponent), kept);
}

constexpr SoftExtended SoftExtended::PropagateNaN(SoftExtended a, SoftExtended b) {
  if (!a.IsNaN()) return Quieted(b);
  if (!b.IsNaN()) return Quieted(a);
  const bool aQuiet = (a.significand_ & kQuietBit) != 0;
  const bool bQuiet = (b.significand_ & kQuietBit) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;  // a quiet NaN wins over a signalling one
  if (a.significand_ != b.significand_) return Quieted(a.significand_ > b.significand_ ? a : b);
  return Quieted(a.SignBit() ? b : a);
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
  if (!BothNormal(a, b)) return AddAny(a, b, subtract);
  return AddUnpacked(a.UnpackNormal(a.SignBit()), b.UnpackNormal(b.SignBit() != subtract));
}

constexpr SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
  if (!BothNormal(a, b)) return MultiplyAny(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  return MultiplyUnpacked(negative, a.UnpackNormal(negative), b.UnpackNormal(negative));
}

constexpr SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) {
  if (!BothNormal(a, b)) return DivideAny(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  return DivideUnpacked(negative, a.UnpackNormal(negative), b.UnpackNormal(negative));
}

constexpr SoftExtended SoftExtended::AddAny(SoftExtended a, SoftExtended b, bool subtract) {
  if (subtract) b = -b;
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, subtract ? -b : b);
  if (a.IsInfinite()) return b.IsInfinite() && a.SignBit() != b.SignBit() ? Indefinite() : a;
  if (b.IsInfinite()) return b;
  if (a.IsZero() && b.IsZero()) return Zero(a.SignBit() && b.SignBit());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  return AddUnpacked(a.Unpack(), b.Unpack());
}

constexpr SoftExtended SoftExtended::MultiplyAny(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  if (a.IsInfinite() || b.IsInfinite()) {
    return a.IsZero() || b.IsZero() ? Indefinite() : Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  return MultiplyUnpacked(negative, a.Unpack(), b.Unpack());
}

constexpr SoftExtended SoftExtended::DivideAny(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  if (a.IsInfinite()) return b.IsInfinite() ? Indefinite() : Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? Indefinite() : Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  return DivideUnpacked(negative, a.Unpack(), b.Unpack());
}

constexpr SoftExtended SoftExtended::AddUnpacked(Unpacked x, Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    const Unpacked larger = y;
    y = x;
    x = larger;
  }
  const int distance = x.exponent - y.exponent;
  // y lies below a quarter unit of x: the sum rounds to x.
  if (distance >= 66) return RoundWords(x.negative, x.exponent, x.significand, 0);
  // The significands as high words with 64 guard bits below; y shifted into place exactly, or
  // (65 places) with its last bit kept as a sticky bit.
  std::uint64_t yHigh = y.significand, yLow = 0;
  if (distance == 65) {
    yLow = (y.significand >> 1) | (y.significand & 1);
    yHigh = 0;
  } else if (distance == 64) {
    yLow = y.significand;
    yHigh = 0;
  } else if (distance > 0) {
    yLow = y.significand << (64 - distance);
    yHigh = y.significand >> distance;
  }
  int exponent = x.exponent;
  std::uint64_t high = 0, low = 0;
  if (x.negative == y.negative) {
    low = yLow;  // x's low word is zero
    high = x.significand + yHigh;
    if (high < yHigh) {  // carried out: one place to the right, the lost bit kept as sticky
      low = (low >> 1) | (low & 1) | (high << 63);
      high = (high >> 1) | kIntegerBit;
      ++exponent;
    }
  } else {
    low = 0 - yLow;
    high = x.significand - yHigh - (yLow != 0 ? 1 : 0);
    if (high == 0 && low == 0) return Zero(false);  // exact cancellation gives +0
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (shift >= 64) {
      high = low << (shift - 64);
      low = 0;
    } else if (shift > 0) {
      high = (high << shift) | (low >> (64 - shift));
      low <<= shift;
    }
    exponent -= shift;
  }
  return RoundWords(x.negative, exponent, high, low);
}

constexpr SoftExtended SoftExtended::MultiplyUnpacked(bool negative, Unpacked x, Unpacked y) {
  wide::Words p = wide::Multiply64(x.significand, y.significand);
  int exponent = x.exponent + y.exponent - kBias;
  if ((p.high & kIntegerBit) != 0) {
    ++exponent;
  } else {
    p.high = (p.high << 1) | (p.low >> 63);
    p.low <<= 1;
  }
  return RoundWords(negative, exponent, p.high, p.low);
}

constexpr SoftExtended SoftExtended::DivideUnpacked(bool negative, Unpacked x, Unpacked y) {
  // A 64-bit quotient with its top bit set; the remainder tells where the rest lies against a half.
  std::uint64_t remainder = 0;
  std::uint64_t quotient = 0;
  int exponent = x.exponent - y.exponent + kBias;
  if (x.significand >= y.significand) {
    quotient = wide::DivideNormalized(x.significand >> 1, x.significand << 63, y.significand, remainder);
  } else {
    quotient = wide::DivideNormalized(x.significand, 0, y.significand, remainder);
    --exponent;
  }
  std::uint64_t rest = 0;
  if (remainder != 0) {
    const std::uint64_t beyondHalf = y.significand - remainder;  // remainder > divisor / 2 ⇔ remainder > this
    rest = remainder > beyondHalf ? kIntegerBit | 1 : remainder == beyondHalf ? kIntegerBit : 1;
  }
  return RoundWords(negative, exponent, quotient, rest);
}

constexpr SoftExtended::SoftExtended(double value) {
  const std::uint64_t bits = wide::BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint16_t sign = negative ? 0x8000 : 0;
  if (exponent == 0x7ff) {
    // Infinity, or a NaN with its payload at the top of the significand, quieted.
    *this = fraction == 0 ? Infinity(negative)
                          : FromBits(sign | kMaxExponent, kIntegerBit | kQuietBit | (fraction << 11));
  } else if (exponent == 0) {
    *this = FromMagnitude(negative, fraction);
    if (fraction != 0) signExponent_ = static_cast<std::uint16_t>(signExponent_ - 1074);
  } else {
    *this = FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)), kIntegerBit | (fraction << 11));
  }
}

VELMORAT_LITERAL_CONVERSION SoftExtended::SoftExtended(long double value) {
  static_assert(LDBL_MANT_DIG >= 64, "long double literals must carry at least the 64 bits of the format");
  static_assert(std::numeric_limits<long double>::max_exponent >= 16384, "and its exponent range");
  if (value != value) {
    *this = QuietNaN();
    return;
  }
#if LDBL_MANT_DIG == 113  // IEEE quadruple: the sign is its top bit
  const bool negative = (wide::BitCast<wide::u128>(value) >> 127) != 0;
#else
  const bool negative = __builtin_signbit(value);
#endif
  long double a = negative ? -value : value;
  if (a == 0) {
    *this = Zero(negative);
    return;
  }
  if (a > std::numeric_limits<long double>::max()) {
    *this = Infinity(negative);
    return;
  }
  // Scale a into [2^63, 2^64) by powers of two, which is exact, then round what lies below 1.
  constexpr long double kTwo63 = 9223372036854775808.0L;
  constexpr long double kTwo64 = 2 * kTwo63;
  int power = 0;  // a × 2^power is the scaled value
  while (a * 0x1p-1024L >= kTwo64) {
    a *= 0x1p-1024L;
    power -= 1024;
  }
  while (a >= kTwo64) {
    a *= 0.5L;
    --power;
  }
  // Scaled up no further than the unit of the last denormal bit, 2^(−16382 − 63).
  constexpr int kDenormalPower = kBias + 62;
  while (a * 0x1p1024L < kTwo63 && power + 1024 <= kDenormalPower) {
    a *= 0x1p1024L;
    power += 1024;
  }
  while (a < kTwo63 && power < kDenormalPower) {
    a *= 2;
    ++power;
  }
  int exponent = a < kTwo63 ? 0 : 63 - power + kBias;
  std::uint64_t kept = static_cast<std::uint64_t>(a);
  const long double rest = a - static_cast<long double>(kept);
  if (rest > 0.5L || (rest == 0.5L && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {
      kept = kIntegerBit;
      ++exponent;
    }
  }
  if (exponent == 0 && (kept & kIntegerBit) != 0) exponent = 1;
  *this = exponent >= kMaxExponent ? Infinity(negative)
                                   : FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), kept);
}

constexpr SoftExtended::operator double() const {
  const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
  if (IsNaN()) {
    return wide::BitCast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) |
                                 ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1)));
  }
  if (IsInfinite()) return wide::BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
  if (IsZero()) return wide::BitCast<double>(sign);
  const Unpacked x = Unpack();
  const int power = x.exponent - kBias;  // of the top bit
  // Bits kept: 53 for a normal double, fewer for a denormal one (down to 2^−1074).
  const int keep = power >= -1022 ? 53 : power + 1075;
  std::uint64_t kept = 0;
  if (keep > 0) {
    kept = x.significand >> (64 - keep);
    if (RoundsUp(kept, x.significand << keep)) ++kept;
  } else if (keep == 0 && x.significand > kIntegerBit) {
    kept = 1;
  }
  if (power < -1022) return wide::BitCast<double>(sign | kept);  // 2^52 here is the smallest normal
  int biased = power + 1023;
  if (kept == std::uint64_t{1} << 53) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= 0x7ff) return wide::BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
  return wide::BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | (kept & ((std::uint64_t{1} << 52) - 1)));
}

constexpr std::int64_t SoftExtended::RoundToInt64() const {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return kIndefinite;
  if (IsZero()) return 0;
  const Unpacked x = Unpack();
  const int power = x.exponent - kBias;
  if (power >= 63) return kIndefinite;  // also −2^63, which is the same integer
  if (power < -1) return 0;
  const int shift = 63 - power;  // 1 … 64
  std::uint64_t integer = shift == 64 ? 0 : x.significand >> shift;
  if (RoundsUp(integer, x.significand << (64 - shift))) ++integer;
  if (integer > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return kIndefinite;
  return x.negative ? -static_cast<std::int64_t>(integer) : static_cast<std::int64_t>(integer);
}

constexpr std::int64_t SoftExtended::Truncate() const {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return kIndefinite;
  if (IsZero()) return 0;
  const Unpacked x = Unpack();
  const int power = x.exponent - kBias;
  if (power >= 63) return kIndefinite;
  if (power < 0) return 0;
  const auto integer = static_cast<std::int64_t>(x.significand >> (63 - power));
  return x.negative ? -integer : integer;
}

// Whether a and b are the same encoding, bit for bit: unlike ==, +0 and −0 differ and a NaN is
// itself.
constexpr bool SameBits(SoftExtended a, SoftExtended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

}  // namespace rtl

// The limits of the format, as the x87's long double gives them.
template <>
class std::numeric_limits<rtl::SoftExtended> {
  using T = rtl::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr T min() noexcept { return T::FromBits(1, T::kIntegerBit); }
  static constexpr T max() noexcept { return T::FromBits(0x7ffe, ~std::uint64_t{0}); }
  static constexpr T lowest() noexcept { return T::FromBits(0xfffe, ~std::uint64_t{0}); }
  static constexpr T epsilon() noexcept { return T::FromBits(rtl::SoftExtended::kBias - 63, T::kIntegerBit); }
  static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
  static constexpr T infinity() noexcept { return T::Infinity(false); }
  static constexpr T quiet_NaN() noexcept { return T::QuietNaN(); }
  static constexpr T signaling_NaN() noexcept { return T::FromBits(0x7fff, T::kIntegerBit | 1); }
};
