#pragma once

#include <cfloat>

namespace rtl {

// The 80-bit x87 extended format: sign, 15-bit exponent, 64-bit significand.
// Every computation of the solver and the renderers is done in this type.
using Extended = long double;

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit x87 extended format");

}  // namespace rtl
