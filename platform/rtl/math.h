#pragma once

// The run-time library's mathematics on the extended type: the x87 instructions themselves on x86,
// their software equivalents elsewhere, so every caller gets bit-identical results everywhere.

#include "extended.h"

#if VELMORAT_SOFT_EXTENDED
#include "soft_math.h"
#else
#include <cmath>

#include "x87.h"
#endif

namespace rtl {

#if VELMORAT_SOFT_EXTENDED
namespace extended_math = soft;
#else
namespace extended_math = x87;
#endif

// The angle of the point (x, y) in (−π, π]: FPATAN. atan2(+0, x) is 0 for x ≥ 0 and π for x < 0.
inline Extended ArcTan2(Extended y, Extended x) { return extended_math::ArcTan2(y, x); }

// The cosine: FCOS. Valid for |x| < 2^63, far beyond any angle used here.
inline Extended Cos(Extended x) { return extended_math::Cos(x); }

// The square root: FSQRT, correctly rounded.
inline Extended Sqrt(Extended x) { return extended_math::Sqrt(x); }

// The natural logarithm.
inline Extended Ln(Extended x) { return extended_math::Ln(x); }

#if VELMORAT_SOFT_EXTENDED
inline bool IsNaN(Extended x) { return x.IsNaN(); }
inline bool IsInfinite(Extended x) { return x.IsInfinite(); }
#else
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInfinite(Extended x) { return std::isinf(x); }
#endif

}  // namespace rtl
