#pragma once

// The mathematical functions of the software extended type, each giving the x87 instruction's
// result: the square root correctly rounded like FSQRT; the logarithm, the arctangent and the
// cosine computed with about 120 correct bits and then rounded once to nearest, which is the
// correctly rounded value the x87 gives for the arguments the program uses (tested against it).

#include "soft_extended.h"

namespace rtl::soft {

// FSQRT: correctly rounded; −0 gives −0, a negative operand the indefinite NaN.
SoftExtended Sqrt(SoftExtended x);

// The natural logarithm: ln(±0) = −∞, ln of a negative operand the indefinite NaN, ln(1) = +0.
SoftExtended Ln(SoftExtended x);

// FPATAN: the angle of the point (x, y) in [−π, π], with the signed zeros and infinities of the
// x87 (atan2(±0, +0) = ±0, atan2(±0, −0) = ±π, atan2(±∞, ±∞) = ±π/4 or ±3π/4).
SoftExtended ArcTan2(SoftExtended y, SoftExtended x);

// FCOS: the cosine; infinities give the indefinite NaN, an operand of magnitude 2^63 or more comes
// back unchanged, as the instruction leaves it.
SoftExtended Cos(SoftExtended x);

}  // namespace rtl::soft
