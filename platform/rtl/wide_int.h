#pragma once

// 128-bit unsigned integers and the few operations on them that the software extended type needs,
// each exact and usable in constant expressions.

#include <bit>
#include <cstdint>
#include <type_traits>

namespace rtl::wide {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

// std::bit_cast, which not every standard library in use has yet.
template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

constexpr std::uint64_t High(u128 x) { return static_cast<std::uint64_t>(x >> 64); }
constexpr std::uint64_t Low(u128 x) { return static_cast<std::uint64_t>(x); }
constexpr u128 Make(std::uint64_t high, std::uint64_t low) { return (static_cast<u128>(high) << 64) | low; }

// The number of leading zero bits; 128 for zero.
constexpr int CountLeadingZeros(u128 x) {
  return High(x) != 0 ? std::countl_zero(High(x)) : 64 + std::countl_zero(Low(x));
}

// x shifted right by `shift` (0 … any), the lowest bit set when a one was shifted out.
constexpr u128 ShiftRightSticky(u128 x, int shift) {
  if (shift <= 0) return x;
  if (shift >= 128) return x != 0 ? 1 : 0;
  const u128 lost = x & ((static_cast<u128>(1) << shift) - 1);
  return (x >> shift) | (lost != 0 ? 1 : 0);
}

// (high·2⁶⁴ + low) ÷ divisor for a divisor with its top bit set and high < divisor: the 64-bit
// quotient, and the remainder in `remainder`.
constexpr std::uint64_t DivideNormalized(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                         std::uint64_t& remainder) {
#if defined(__x86_64__)
  if (!std::is_constant_evaluated()) {
    std::uint64_t quotient = 0;
    asm("divq %[d]" : "=a"(quotient), "=d"(remainder) : [d] "r"(divisor), "a"(low), "d"(high));
    return quotient;
  }
#endif
  // Two steps of 32 bits each, every partial quotient estimated from the divisor's top half and
  // corrected at most twice (the schoolbook method for a normalised divisor).
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t dHigh = divisor >> 32;
  const std::uint64_t dLow = divisor & 0xffffffffu;
  const std::uint64_t nHigh = low >> 32;
  const std::uint64_t nLow = low & 0xffffffffu;

  std::uint64_t q1 = high / dHigh;
  std::uint64_t r = high - q1 * dHigh;
  while (q1 >= kBase || q1 * dLow > ((r << 32) | nHigh)) {
    --q1;
    r += dHigh;
    if (r >= kBase) break;
  }
  const std::uint64_t middle = (high << 32) + nHigh - q1 * divisor;

  std::uint64_t q0 = middle / dHigh;
  r = middle - q0 * dHigh;
  while (q0 >= kBase || q0 * dLow > ((r << 32) | nLow)) {
    --q0;
    r += dHigh;
    if (r >= kBase) break;
  }
  remainder = (middle << 32) + nLow - q0 * divisor;
  return (q1 << 32) | q0;
}

// The 128-bit product of two 64-bit numbers as its two halves: one instruction where the processor
// has it, four 32-bit products where it has not (WebAssembly, whose 128-bit multiplication is a
// call that multiplies all 128 bits).
struct Words {
  std::uint64_t high;
  std::uint64_t low;
};

constexpr Words Multiply64(std::uint64_t a, std::uint64_t b) {
#if defined(__x86_64__) || defined(__aarch64__)
  const u128 p = static_cast<u128>(a) * b;
  return {High(p), Low(p)};
#else
  const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
#endif
}

// The 256-bit product of two 128-bit numbers, as its high and low halves.
struct Product256 {
  u128 high;
  u128 low;
};

constexpr Product256 Multiply(u128 a, u128 b) {
  const u128 ll = static_cast<u128>(Low(a)) * Low(b);
  const u128 lh = static_cast<u128>(Low(a)) * High(b);
  const u128 hl = static_cast<u128>(High(a)) * Low(b);
  const u128 hh = static_cast<u128>(High(a)) * High(b);
  const u128 middle = static_cast<u128>(High(ll)) + Low(lh) + Low(hl);
  return {hh + High(lh) + High(hl) + High(middle), (middle << 64) | Low(ll)};
}

}  // namespace rtl::wide
