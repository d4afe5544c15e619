#pragma once

namespace plots {

// Axis rows of the 840×310 plots: the zero line of the wave function and the base line of the
// distributions.
inline constexpr int kWaveAxisRow = 200;
inline constexpr int kDistributionAxisRow = 280;

}  // namespace plots
