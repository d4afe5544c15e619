#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// Decimal text without leading zeros or blanks, a leading minus for negative values.
inline std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace rtl
