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
#endif

namespace rtl {

#if VELMORAT_SOFT_EXTENDED
using Extended = SoftExtended;
#else
static_assert(LDBL_MANT_DIG == 64, "long double is not the x87 extended format here: build with VELMORAT_SOFT_EXTENDED");
using Extended = long double;
#endif

}  // namespace rtl
