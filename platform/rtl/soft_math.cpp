#include "soft_math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace rtl::soft {
namespace {

using wide::u128;
using U64 = std::uint64_t;
constexpr int kBias = SoftExtended::kBias;
constexpr U64 kIntegerBit = SoftExtended::kIntegerBit;

// ---- Fixed point Q2.126: a value in [0, 4) times 2^126 --------------------------------------

constexpr u128 kOne = static_cast<u128>(1) << 126;

// The product of two fixed-point values whose product stays below 4, cut at its last bit.
constexpr u128 MulFixed(u128 a, u128 b) {
  const wide::Product256 p = wide::Multiply(a, b);
  return (p.high << 2) | (p.low >> 126);
}

// 1/n! and 1/(2n + 1) in fixed point, cut at the last bit.
constexpr std::array<u128, 35> kInverseFactorials = [] {
  std::array<u128, 35> table{};
  u128 factorial = 1;
  for (int n = 0; n < 35; ++n) {
    if (n > 0) factorial *= static_cast<unsigned>(n);  // 34! still fits into 128 bits
    table[n] = kOne / factorial;
  }
  return table;
}();

constexpr std::array<u128, 27> kInverseOdds = [] {
  std::array<u128, 27> table{};
  for (int n = 0; n < 27; ++n) table[n] = kOne / static_cast<unsigned>(2 * n + 1);
  return table;
}();

// π/2 and π in fixed point, and atan(k/16) for k = 1 … 16 (tools/soft-extended-constants).
constexpr u128 kHalfPi = wide::Make(0x6487ed5110b4611a, 0x62633145c06e0e68);
constexpr u128 kPi = wide::Make(0xc90fdaa22168c234, 0xc4c6628b80dc1cd1);
constexpr std::array<u128, 16> kArcTanOfSixteenths{
    wide::Make(0x03feab76e59fbd38, 0xdb2c9e4b7038b835), wide::Make(0x07f56ea6ab0bdb71, 0x9644bcc4f9f44477),
    wide::Make(0x0bdcbda5e72d8113, 0x47b0b4f881c9c748), wide::Make(0x0fadbafc96406eb1, 0x56dc79ef5f7a217e),
    wide::Make(0x1362773707ebcbcd, 0x38b576931a4f5e65), wide::Make(0x16f61941e4def08e, 0x715464245b9fc890),
    wide::Make(0x1a64eec3cc23fcb6, 0xc84f92bd2003ce26), wide::Make(0x1dac670561bb4f68, 0xadfc88bd978751a0),
    wide::Make(0x20cafd29b6619f8a, 0x92da8272d8694570), wide::Make(0x23c01757bdfd67e6, 0xd720d78599710dd1),
    wide::Make(0x268be0399c6f7688, 0x1089be388813fcef), wide::Make(0x292f1f464d3dc249, 0x066a1fca915f6b27),
    wide::Make(0x2bab130e2d363020, 0x051c978bcf9481c2), wide::Make(0x2e014f8af08c679c, 0xf2cb69548429110f),
    wide::Make(0x3033a16e2b149990, 0x227758b11ba4be89), wide::Make(0x3243f6a8885a308d, 0x313198a2e0370734),
};
// ln 2 × 2^192 and π/2 × 2^384, lowest 64 bits first.
constexpr std::array<U64, 3> kLn2Limbs{0x40f343267298b62d, 0xc9e3b39803f2f6af, 0xb17217f7d1cf79ab};
constexpr int kReductionLimbs = 7;
using Limbs = std::array<U64, kReductionLimbs>;
constexpr Limbs kHalfPiLimbs{0xdf2a33679a748636, 0xa29410f31c6809bb, 0x04177d4c76273644, 0x52049c1114cf98e8,
                             0x898cc51701b839a2, 0x921fb54442d18469, 0x0000000000000001};
constexpr int kReductionFraction = 384;

// Σ (−1)ⁿ cₙ zⁿ for n = first, first + step, …, last by Horner's rule. Every partial sum stays
// positive for the coefficients and arguments used here, so unsigned arithmetic suffices.
template <std::size_t N>
constexpr u128 AlternatingSeries(const std::array<u128, N>& c, int first, int step, int last, u128 z) {
  u128 sum = c[last];
  for (int n = last - step; n >= first; n -= step) sum = c[n] - MulFixed(z, sum);
  return sum;
}

// ---- Wide: a positive number with 128 significant bits ---------------------------------------

// significand × 2^(exponent − 127), the top bit of the significand set.
struct Wide {
  int exponent;
  u128 significand;
};

Wide WideFromFixed(u128 fixed) {
  const int shift = wide::CountLeadingZeros(fixed);
  return {1 - shift, fixed << shift};
}

// The value in fixed point (below 4), cut at its last bit.
u128 FixedFromWide(Wide w) {
  const int shift = 1 - w.exponent;
  return shift >= 128 ? 0 : w.significand >> shift;
}

// w × f for a fixed-point factor f ≥ 1/2, cut to 128 bits.
Wide Multiply(Wide w, u128 f) {
  const wide::Product256 p = wide::Multiply(w.significand, f);
  const int shift = wide::CountLeadingZeros(p.high);
  const u128 top = shift == 0 ? p.high : (p.high << shift) | (p.low >> (128 - shift));
  return {w.exponent + 2 - shift, top};
}

// n ÷ d for 0 < n < d < 2^127, to 128 bits, the lowest set when a remainder is left.
Wide Quotient(u128 n, u128 d) {
  int shift = wide::CountLeadingZeros(n) - wide::CountLeadingZeros(d);
  n <<= shift;
  if (n < d) {
    n <<= 1;
    ++shift;
  }
  u128 q = 0;
  for (int i = 0; i < 128; ++i) {
    q <<= 1;
    if (n >= d) {
      n -= d;
      q |= 1;
    }
    n <<= 1;
  }
  return {-shift, q | (n != 0 ? 1 : 0)};
}

// The signed sum of two wide numbers, cut to 128 bits.
struct SignedWide {
  bool negative;
  Wide value;
};

SignedWide Add(SignedWide a, SignedWide b) {
  const auto larger = [](const Wide& x, const Wide& y) {
    return x.exponent > y.exponent || (x.exponent == y.exponent && x.significand >= y.significand);
  };
  if (!larger(a.value, b.value)) std::swap(a, b);
  const int distance = a.value.exponent - b.value.exponent;
  const u128 big = a.value.significand >> 1;  // one bit of headroom for the carry
  const u128 small = distance + 1 >= 128 ? 0 : b.value.significand >> (distance + 1);
  const u128 sum = a.negative == b.negative ? big + small : big - small;
  const int shift = wide::CountLeadingZeros(sum);
  return {a.negative, {a.value.exponent + 1 - shift, sum << shift}};
}

SoftExtended Pack(bool negative, Wide w) {
  return SoftExtended::RoundAndPack(negative, w.exponent + kBias, w.significand);
}

SoftExtended PackFixed(bool negative, u128 fixed) { return Pack(negative, WideFromFixed(fixed)); }

// ---- Helpers of the functions -----------------------------------------------------------------

U64 IntegerSquareRoot(u128 n) {
  // A double's root is within about 2^11 of the answer; one correction from the remainder brings it
  // within one, and the last steps make it exact.
  const double guess = std::sqrt(static_cast<double>(n));
  U64 root = guess >= 18446744073709549568.0 ? ~U64{0} : static_cast<U64>(guess);
  const u128 square = static_cast<u128>(root) * root;
  const double twiceRoot = 2.0 * static_cast<double>(root);
  if (square > n) {
    root -= static_cast<U64>(std::ceil(static_cast<double>(square - n) / twiceRoot));
  } else {
    root += static_cast<U64>(static_cast<double>(n - square) / twiceRoot);
  }
  while (static_cast<u128>(root) * root > n) --root;
  while (root != ~U64{0} && static_cast<u128>(root + 1) * (root + 1) <= n) ++root;
  return root;
}

// atan t for a fixed-point t in [1/32, 1]: atan(k/16) + atan(δ), δ = (t − k/16) / (1 + t·k/16).
u128 ArcTanFixed(u128 t) {
  const auto k = static_cast<unsigned>((t + (static_cast<u128>(1) << 121)) >> 122);  // nearest sixteenth
  const u128 t0 = static_cast<u128>(k) << 122;
  const u128 base = kArcTanOfSixteenths[k - 1];
  if (t == t0) return base;
  const bool below = t < t0;
  const u128 numerator = below ? t0 - t : t - t0;
  const u128 denominator = kOne + (t >> 4) * k + (((t & 15) * k) >> 4);
  const u128 delta = FixedFromWide(Quotient(numerator, denominator));  // |δ| ≤ 1/32
  const u128 series = AlternatingSeries(kInverseOdds, 0, 1, 13, MulFixed(delta, delta));
  const u128 arcTanDelta = MulFixed(delta, series);
  return below ? base - arcTanDelta : base + arcTanDelta;
}

// The reduced argument of the cosine: |x| = k·π/2 + r with |r| ≤ π/4 (a hair more at most).
struct Reduced {
  unsigned quadrant;  // k mod 4
  bool negative;      // the sign of r
  Wide magnitude;     // |r|
};

Limbs SubtractLimbs(const Limbs& a, const Limbs& b) {
  Limbs result{};
  U64 borrow = 0;
  for (int i = 0; i < kReductionLimbs; ++i) {
    const U64 d = a[i] - b[i];
    const U64 nextBorrow = (a[i] < b[i]) || (d < borrow) ? 1 : 0;
    result[i] = d - borrow;
    borrow = nextBorrow;
  }
  return result;
}

Limbs MultiplyLimbs(const Limbs& a, U64 factor) {  // modulo 2^448
  Limbs result{};
  U64 carry = 0;
  for (int i = 0; i < kReductionLimbs; ++i) {
    const u128 p = static_cast<u128>(a[i]) * factor + carry;
    result[i] = wide::Low(p);
    carry = wide::High(p);
  }
  return result;
}

bool IsNegative(const Limbs& a) { return (a[kReductionLimbs - 1] >> 63) != 0; }

Limbs Negate(const Limbs& a) { return SubtractLimbs(Limbs{}, a); }

// A two's complement value in units of 2^−384, roughly, as a double.
double ApproximateValue(const Limbs& a) {
  if (IsNegative(a)) return -ApproximateValue(Negate(a));
  double value = 0;
  for (int i = kReductionLimbs - 1; i >= 0; --i) value = value * 18446744073709551616.0 + static_cast<double>(a[i]);
  return std::ldexp(value, -kReductionFraction);
}

Reduced Reduce(const SoftExtended::Unpacked& x) {
  const int power = x.exponent - kBias;
  if (power < -1) return {0, false, {power, static_cast<u128>(x.significand) << 64}};  // |x| < 1/2
  // |x| in units of 2^−384 (exact), less k times π/2 in the same units (π/2 to 384 bits).
  Limbs r{};
  const int offset = power - 63 + kReductionFraction;
  r[offset / 64] = x.significand << (offset % 64);
  if (offset % 64 != 0) r[offset / 64 + 1] = x.significand >> (64 - offset % 64);
  const double magnitude = std::ldexp(static_cast<double>(x.significand), power - 63);
  U64 k = static_cast<U64>(std::nearbyint(magnitude * 0.63661977236758134308));
  r = SubtractLimbs(r, MultiplyLimbs(kHalfPiLimbs, k));
  // The double's quotient may be off for large arguments: correct k from what is left.
  const auto correction = static_cast<std::int64_t>(std::nearbyint(ApproximateValue(r) / 1.5707963267948966));
  if (correction > 0) {
    r = SubtractLimbs(r, MultiplyLimbs(kHalfPiLimbs, static_cast<U64>(correction)));
  } else if (correction < 0) {
    r = SubtractLimbs(r, Negate(MultiplyLimbs(kHalfPiLimbs, static_cast<U64>(-correction))));
  }
  k += static_cast<U64>(correction);
  const bool negative = IsNegative(r);
  if (negative) r = Negate(r);
  int top = kReductionLimbs - 1;
  while (top > 0 && r[top] == 0) --top;
  const int shift = std::countl_zero(r[top]);
  // The highest 128 bits below and including the top bit.
  const int topBit = top * 64 + 63 - shift;
  u128 significand = 0;
  for (int bit = 0; bit < 128; bit += 64) {
    const int low = topBit - 63 - bit;  // the limb-aligned 64 bits from `low` upwards
    U64 word = 0;
    if (low >= 0) {
      word = r[low / 64] >> (low % 64);
      if (low % 64 != 0 && low / 64 + 1 < kReductionLimbs) word |= r[low / 64 + 1] << (64 - low % 64);
    } else if (low > -64) {
      word = r[0] << -low;
    }
    significand |= static_cast<u128>(word) << (64 - bit);
  }
  return {static_cast<unsigned>(k & 3), negative, {topBit - kReductionFraction, significand}};
}

}  // namespace

SoftExtended Sqrt(SoftExtended x) {
  if (x.IsNaN()) return SoftExtended::PropagateNaN(x, x);
  if (x.IsZero()) return x;
  if (x.SignBit()) return SoftExtended::Indefinite();
  if (x.IsInfinite()) return x;
  const SoftExtended::Unpacked u = x.Unpack();
  const int power = u.exponent - kBias;
  // The root of the significand, scaled so that the root has 64 bits, and what is left of it.
  const bool odd = (power & 1) != 0;
  const u128 n = static_cast<u128>(u.significand) << (odd ? 64 : 63);
  const U64 root = IntegerSquareRoot(n);
  const u128 remainder = n - static_cast<u128>(root) * root;
  // The exact root lies above root + ½ exactly when the remainder exceeds root; never on it.
  const U64 rest = remainder == 0 ? 0 : remainder > root ? kIntegerBit | 1 : 1;
  const int rootPower = odd ? (power - 1) / 2 : power / 2;
  return SoftExtended::RoundAndPack(false, rootPower + kBias, wide::Make(root, rest));
}

SoftExtended Ln(SoftExtended x) {
  if (x.IsNaN()) return SoftExtended::PropagateNaN(x, x);
  if (x.IsZero()) return SoftExtended::Infinity(true);
  if (x.SignBit()) return SoftExtended::Indefinite();
  if (x.IsInfinite()) return x;
  const SoftExtended::Unpacked u = x.Unpack();
  int power = u.exponent - kBias;
  // x = 2^power · f with f in [√½, √2), in units of 2^−125 (room for f + 1 below 2^127).
  constexpr U64 kSqrtTwo = 0xb504f333f9de6484;
  u128 f = static_cast<u128>(u.significand) << 62;
  if (u.significand > kSqrtTwo) {
    f >>= 1;
    ++power;
  }
  const u128 one = static_cast<u128>(1) << 125;
  // ln f = 2·atanh s = 2s·(1 + s²/3 + s⁴/5 + …), s = (f − 1)/(f + 1), |s| < 0.172.
  const bool fBelowOne = f < one;
  const u128 numerator = fBelowOne ? one - f : f - one;
  SignedWide lnF{fBelowOne, {0, 0}};
  if (numerator != 0) {
    const Wide s = Quotient(numerator, f + one);
    const u128 sFixed = FixedFromWide(s);
    u128 series = kInverseOdds[26];
    const u128 z = MulFixed(sFixed, sFixed);
    for (int n = 25; n >= 0; --n) series = kInverseOdds[n] + MulFixed(z, series);
    lnF.value = Multiply(s, series);
    ++lnF.value.exponent;
  }
  if (power == 0) return numerator == 0 ? SoftExtended(0) : Pack(lnF.negative, lnF.value);
  // power · ln 2 with ln 2 to 192 bits.
  const U64 count = static_cast<U64>(power < 0 ? -power : power);
  const u128 c0 = static_cast<u128>(kLn2Limbs[0]) * count;
  const u128 c1 = static_cast<u128>(kLn2Limbs[1]) * count + wide::High(c0);
  const u128 c2 = static_cast<u128>(kLn2Limbs[2]) * count + wide::High(c1);
  const u128 high = c2;                                       // units of 2^−64
  const u128 low = wide::Make(wide::Low(c1), wide::Low(c0));  // units of 2^−192
  const int shift = wide::CountLeadingZeros(high);
  const u128 top = shift == 0 ? high : (high << shift) | (low >> (128 - shift));
  const SignedWide multiple{power < 0, {63 - shift, top}};
  if (numerator == 0) return Pack(multiple.negative, multiple.value);
  const SignedWide sum = Add(multiple, lnF);
  return Pack(sum.negative, sum.value);
}

SoftExtended ArcTan2(SoftExtended y, SoftExtended x) {
  if (x.IsNaN() || y.IsNaN()) return SoftExtended::PropagateNaN(x, y);
  const bool yNegative = y.SignBit();
  const bool xNegative = x.SignBit();
  if (y.IsInfinite()) {
    if (!x.IsInfinite()) return PackFixed(yNegative, kHalfPi);
    return PackFixed(yNegative, xNegative ? kHalfPi + (kHalfPi >> 1) : kHalfPi >> 1);
  }
  if (x.IsInfinite() || y.IsZero()) return xNegative ? PackFixed(yNegative, kPi) : SoftExtended::Zero(yNegative);
  if (x.IsZero()) return PackFixed(yNegative, kHalfPi);

  // t = the smaller magnitude over the larger one, to 128 bits.
  SoftExtended::Unpacked a = y.Unpack();
  SoftExtended::Unpacked b = x.Unpack();
  const bool swapped = a.exponent > b.exponent || (a.exponent == b.exponent && a.significand > b.significand);
  if (swapped) std::swap(a, b);
  U64 remainder = 0;
  U64 high = 0;
  int exponent = a.exponent - b.exponent;
  if (a.significand >= b.significand) {
    high = wide::DivideNormalized(a.significand >> 1, a.significand << 63, b.significand, remainder);
  } else {
    high = wide::DivideNormalized(a.significand, 0, b.significand, remainder);
    --exponent;
  }
  U64 low = wide::DivideNormalized(remainder, 0, b.significand, remainder);
  if (remainder != 0) low |= 1;
  const Wide t{exponent, wide::Make(high, low)};

  u128 angle = 0;  // fixed point
  if (t.exponent < -5) {
    // t < 1/32: atan t = t·(1 − t²/3 + t⁴/5 − …), kept with all its bits when t is tiny.
    Wide arcTan = t;
    if (t.exponent >= -70) {
      const u128 tFixed = FixedFromWide(t);
      arcTan = Multiply(t, AlternatingSeries(kInverseOdds, 0, 1, 13, MulFixed(tFixed, tFixed)));
    }
    if (!swapped && !xNegative) return Pack(yNegative, arcTan);
    angle = FixedFromWide(arcTan);
  } else {
    angle = ArcTanFixed(FixedFromWide(t));
  }
  if (swapped) angle = kHalfPi - angle;
  if (xNegative) angle = kPi - angle;
  return PackFixed(yNegative, angle);
}

SoftExtended Cos(SoftExtended x) {
  if (x.IsNaN()) return SoftExtended::PropagateNaN(x, x);
  if (x.IsInfinite()) return SoftExtended::Indefinite();
  if (x.IsZero()) return 1;
  const SoftExtended::Unpacked u = x.Unpack();
  const int power = u.exponent - kBias;
  if (power >= 63) return x;
  if (power < -33) return 1;  // 1 − x²/2 lies within half a unit of 1
  const Reduced r = Reduce(u);
  const u128 rFixed = FixedFromWide(r.magnitude);
  const u128 z = MulFixed(rFixed, rFixed);
  // cos(r + k·π/2) for k mod 4 = 0, 1, 2, 3: cos r, −sin r, −cos r, sin r.
  if (r.quadrant % 2 == 0) {
    return PackFixed(r.quadrant == 2, AlternatingSeries(kInverseFactorials, 0, 2, 34, z));
  }
  const Wide sine = Multiply(r.magnitude, AlternatingSeries(kInverseFactorials, 1, 2, 33, z));
  return Pack((r.quadrant == 1) != r.negative, sine);
}

}  // namespace rtl::soft
