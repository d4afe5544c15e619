#pragma once

// The 80-bit x87 extended format: sign, 15-bit exponent, 64-bit significand. Every computation of
// the solver and the renderers is done in this type.
//
// On x86 it is the native long double, computed by the x87 unit. Elsewhere (and on x86 when built
// with VELMORAT_SOFT_EXTENDED=1, to test it) it is SoftExtended, which gives the same results bit
// for bit in software.

#if VELMORAT_SOFT_EXTENDED
#include "soft_extended.h"
#else
#include <cfloat>
#include <cstring>
#endif

namespace rtl {

#if VELMORAT_SOFT_EXTENDED
using Extended = SoftExtended;
#else
static_assert(LDBL_MANT_DIG == 64,
              "long double is not the x87 extended format here: build with VELMORAT_SOFT_EXTENDED");
using Extended = long double;
#endif

#if !VELMORAT_SOFT_EXTENDED
// Whether a and b are the same encoding, bit for bit: unlike ==, +0 and −0 differ and a NaN is
// itself (SoftExtended's own is in soft_extended.h).
inline bool SameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;  // the 80 bits of the format; the padding beyond is not
}
#endif

}  // namespace rtl
