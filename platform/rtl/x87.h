#pragma once

// The x87 unit's own instructions on the native long double (x86 only): the hardware the software
// extended type reproduces, and the implementation of the extended type where long double is it.

#if defined(__x86_64__) || defined(__i386__)

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace rtl::x87 {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit x87 extended format");

// Nearest integer, ties to even, as a 64-bit integer (the default rounding mode): llrintl's own
// instruction, inlined. Out of range it gives the "integer indefinite", the smallest 64-bit integer.
inline std::int64_t Round(long double value) {
  std::int64_t result;
  asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
  return result;
}

// The angle of the point (x, y) in (−π, π]: FPATAN. atan2(+0, x) is 0 for x ≥ 0 and π for x < 0.
inline long double ArcTan2(long double y, long double x) {
  long double angle;
  asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
  return angle;
}

// The cosine: FCOS. An operand of magnitude 2^63 or more comes back unchanged.
inline long double Cos(long double x) {
  long double cosine;
  asm("fcos" : "=t"(cosine) : "0"(x));
  return cosine;
}

// The square root: FSQRT, correctly rounded.
inline long double Sqrt(long double x) {
  long double root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

// The natural logarithm as the C library computes it on the x87 (FYL2X or FYL2XP1 with ln 2).
inline long double Ln(long double x) { return std::log(x); }

}  // namespace rtl::x87

#endif
