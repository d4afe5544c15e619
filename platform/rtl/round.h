#pragma once

#include <cstdint>

#include "extended.h"
#if !VELMORAT_SOFT_EXTENDED
#include "x87.h"
#endif

namespace rtl {

// Nearest integer, ties to even, as a 64-bit integer (the default rounding mode). On x86 this is
// llrintl's own instruction, inlined: the solver and the renderers round several times per step.
// Out of range it gives the x87 "integer indefinite", the smallest 64-bit integer, as llrintl does.
inline std::int64_t Round(Extended value) {
#if VELMORAT_SOFT_EXTENDED
  return value.RoundToInt64();
#else
  return x87::Round(value);
#endif
}

// The low 32 bits of a 64-bit integer, as stored in a 32-bit signed target.
inline std::int32_t LowInt32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Round into a 32-bit target: the low 32 bits of the 64-bit result.
inline std::int32_t RoundInt32(Extended value) { return LowInt32(Round(value)); }

}  // namespace rtl
