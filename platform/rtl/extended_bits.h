#pragma once

#include <cstdint>
#include <cstring>

#include "extended.h"

namespace rtl {

// The encoding of an extended value: sign and biased exponent, and the 64-bit significand.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline ExtendedBits BitsOf(Extended value) {
#if VELMORAT_SOFT_EXTENDED
  return {value.SignExponent(), value.Significand()};
#else
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, sizeof bits.signExponent);
  return bits;
#endif
}

}  // namespace rtl
