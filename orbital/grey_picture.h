#pragma once

#include <cstdint>
#include <vector>

#include "pixel_geometry.h"

namespace orbital {

// Which radial quantity an orbital rendering shows.
enum class OrbitalQuantity {
  Density,            // DensityColumns, normalised by DensityNorm
  RadialProbability,  // RadialProbColumns, normalised by RadialProbMax
};

// The greys of one 640×640 rendering: 1 … 255 for a painted pixel, kNotPainted where the
// pixel keeps what lies beneath (row 0, column 0 and every pixel at or beyond LastColumn).
inline constexpr std::uint8_t kNotPainted = 0;

struct GreyPicture {
  std::vector<std::uint8_t> Greys = std::vector<std::uint8_t>(kOrbitalSize * kOrbitalSize, kNotPainted);

  std::uint8_t At(int x, int y) const { return Greys[static_cast<std::size_t>(y) * kOrbitalSize + x]; }
  std::uint8_t& At(int x, int y) { return Greys[static_cast<std::size_t>(y) * kOrbitalSize + x]; }
  friend bool operator==(const GreyPicture&, const GreyPicture&) = default;
};

}  // namespace orbital
