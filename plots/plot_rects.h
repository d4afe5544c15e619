#pragma once

#include "platform/ui/rect.h"

namespace plots {

// The size of the wave-function and distribution plots.
inline constexpr int kPlotWidth = 840;
inline constexpr int kPlotHeight = 310;

// The whole of a plot, as copied into its image.
inline constexpr ui::TRect PlotRect{0, 0, kPlotWidth, kPlotHeight};

}  // namespace plots
