#pragma once

// Moving values between the software extended type and the x87's native long double, and the
// operands the differential tests feed both: the edge classes and a seeded random sample.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

#include "platform/rtl/soft_extended.h"

namespace x87_values {

using rtl::SoftExtended;

inline long double ToNative(SoftExtended x) {
  long double value = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signExponent = x.SignExponent();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &signExponent, 2);
  return value;
}

inline SoftExtended FromNative(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  return SoftExtended::FromBits(signExponent, significand);
}

// Equal encodings, NaNs included.
using rtl::SameBits;

struct Hex {
  SoftExtended value;
};
inline std::ostream& operator<<(std::ostream& out, Hex h) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", h.value.SignExponent(),
                static_cast<unsigned long long>(h.value.Significand()));
  return out << text;
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// One value of every edge class, both signs: zeros, denormals, the smallest and largest normals,
// values around 1 and around ties, infinities and NaNs (quiet and signalling).
inline std::vector<SoftExtended> EdgeValues() {
  const std::uint64_t all = ~std::uint64_t{0};
  const SoftExtended positive[] = {
      SoftExtended::FromBits(0, 0),                          // zero
      SoftExtended::FromBits(0, 1),                          // smallest denormal
      SoftExtended::FromBits(0, 3),                          //
      SoftExtended::FromBits(0, kTop - 1),                   // largest denormal
      SoftExtended::FromBits(0, kTop >> 1),                  //
      SoftExtended::FromBits(1, kTop),                       // smallest normal
      SoftExtended::FromBits(1, kTop | 1),                   //
      SoftExtended::FromBits(2, kTop),                       //
      SoftExtended::FromBits(63, kTop),                      // products that underflow
      SoftExtended::FromBits(16383 - 64, kTop),              // half an ulp of 1
      SoftExtended::FromBits(16383 - 63, kTop),              // an ulp of 1
      SoftExtended::FromBits(16383 - 1, all),                // just below 1
      SoftExtended::FromBits(16383, kTop),                   // 1
      SoftExtended::FromBits(16383, kTop | 1),               // just above 1
      SoftExtended::FromBits(16383, kTop | (kTop >> 1)),     // 1.5
      SoftExtended::FromBits(16384, all),                    // just below 4
      SoftExtended::FromBits(16383 + 62, kTop | 1),          // integers near 2^63
      SoftExtended::FromBits(16383 + 63, kTop),              // 2^63
      SoftExtended::FromBits(16383 + 64, 0xc90fdaa22168c235),  // π·2^63
      SoftExtended::FromBits(0x7ffe - 63, kTop),             // products that overflow
      SoftExtended::FromBits(0x7ffe, kTop),                  //
      SoftExtended::FromBits(0x7ffe, all),                   // largest normal
      SoftExtended::FromBits(0x7fff, kTop),                  // infinity
      SoftExtended::FromBits(0x7fff, kTop | (kTop >> 1)),    // quiet NaN
      SoftExtended::FromBits(0x7fff, kTop | (kTop >> 1) | 5),  // quiet NaN with a payload
      SoftExtended::FromBits(0x7fff, kTop | 1),              // signalling NaN
      SoftExtended::FromBits(0x7fff, kTop | 7),              //
  };
  std::vector<SoftExtended> values;
  for (const SoftExtended v : positive) {
    values.push_back(v);
    values.push_back(-v);
  }
  return values;
}

// Seeded random operands of several kinds, so that overflow, underflow, denormals, cancellation
// and exact ties at the 64th bit all occur often.
class RandomOperands {
 public:
  explicit RandomOperands(std::uint64_t seed) : random_(seed) {}

  SoftExtended Next() {
    const std::uint16_t sign = (random_() & 1) != 0 ? 0x8000 : 0;
    switch (random_() % 8) {
      case 0:  // anywhere in the range
        return Normal(sign, 1 + random_() % 0x7ffe, random_());
      case 1:  // near 1, where the program's values live
        return Normal(sign, 16383 - 80 + random_() % 160, random_());
      case 2:  // few significant bits: exact results and ties
        return Normal(sign, 16383 - 40 + random_() % 80, random_() & (random_() << 40));
      case 3:  // near the bottom of the range
        return Normal(sign, 1 + random_() % 200, random_());
      case 4:  // a denormal
        return SoftExtended::FromBits(sign, random_() >> (1 + random_() % 63));
      case 5:  // near the top of the range
        return Normal(sign, 0x7ffe - random_() % 200, random_());
      case 6:  // close to the previous operand: cancellation
        return Close(sign);
      default:  // an integer, small or large
        return SoftExtended(static_cast<std::int64_t>(random_() >> (random_() % 64)) * (sign != 0 ? -1 : 1));
    }
  }

 private:
  static SoftExtended Normal(std::uint16_t sign, std::uint64_t exponent, std::uint64_t bits) {
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | exponent), bits | kTop);
  }
  SoftExtended Close(std::uint16_t sign) {
    const std::uint64_t exponent = 16383 - 100 + random_() % 200;
    last_ = Normal(sign, exponent, last_.Significand() ^ (random_() >> (random_() % 64)));
    return last_;
  }

  std::mt19937_64 random_;
  SoftExtended last_ = SoftExtended(1);
};

// Operand pairs per operation: about a million in CI, VELMORAT_DIFFERENTIAL_SAMPLES for more.
inline std::uint64_t SampleCount() {
  const char* text = std::getenv("VELMORAT_DIFFERENTIAL_SAMPLES");
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 1000000;
}

}  // namespace x87_values
