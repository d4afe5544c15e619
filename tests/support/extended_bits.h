#pragma once

#include <cstdint>
#include <cstring>

#include "platform/rtl/extended.h"

// The encoding of an extended value on every processor, what the recorded digests are taken of:
// sign and biased exponent, and the 64-bit significand.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

inline ExtendedBits BitsOf(rtl::Extended value) {
#if VELMORAT_SOFT_EXTENDED
  return {value.SignExponent(), value.Significand()};
#else
  ExtendedBits bits{};
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, sizeof bits.signExponent);
  return bits;
#endif
}
