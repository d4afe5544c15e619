#pragma once

#include "extended.h"

namespace rtl {

// The run-time library's transcendental functions, each one instruction of the x87 unit working
// on 80-bit values, so every caller gets bit-identical results.

// The angle of the point (x, y) in (−π, π]: FPATAN. atan2(+0, x) is 0 for x ≥ 0 and π for x < 0.
inline Extended ArcTan2(Extended y, Extended x) {
  Extended angle;
  asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
  return angle;
}

// The cosine: FCOS. Valid for |x| < 2^63, far beyond any angle used here.
inline Extended Cos(Extended x) {
  Extended cosine;
  asm("fcos" : "=t"(cosine) : "0"(x));
  return cosine;
}

// The square root: FSQRT, correctly rounded.
inline Extended Sqrt(Extended x) {
  Extended root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

}  // namespace rtl
