/*
 * Folds values into one running 64-bit state, byte by byte, so both their order and their integer
 * width affect the result. Integers enter as eight bytes in the processor's own byte order.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "extended_bits.h"

// A 64-bit FNV-1a digest of many results, to compare whole sweeps between processors and builds.
class Digest {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= bytes[i];
      value_ *= 0x100000001b3;
    }
  }
  void AddInteger(std::int64_t number) { AddBytes(&number, sizeof number); }
  // The length goes first, so "ab", "c" and "a", "bc" differ.
  void AddText(std::string_view text) {
    AddInteger(static_cast<std::int64_t>(text.size()));
    AddBytes(text.data(), text.size());
  }
  void AddExtended(rtl::Extended value) {
    const ExtendedBits bits = BitsOf(value);
    AddInteger(bits.signExponent);
    AddInteger(static_cast<std::int64_t>(bits.significand));
  }
  // Elements are hashed as they lie in memory, so T must have no padding or pointers.
  template <class T>
  void AddAll(const std::vector<T>& values) {
    AddInteger(static_cast<std::int64_t>(values.size()));
    AddBytes(values.data(), values.size() * sizeof(T));
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};
