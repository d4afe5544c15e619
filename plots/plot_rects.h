#pragma once

#include "platform/ui/rect.h"

// The whole of an 840×310 plot and of the 640×640 orbital view, as copied into their images.
inline constexpr ui::TRect PlotRect{0, 0, 840, 310};
inline constexpr ui::TRect OrbitalRect{0, 0, 640, 640};
