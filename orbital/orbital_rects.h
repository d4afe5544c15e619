#pragma once

#include "pixel_geometry.h"
#include "platform/ui/rect.h"

namespace orbital {

// The whole 640×640 orbital view, as copied into its images.
inline constexpr ui::TRect OrbitalRect{0, 0, kOrbitalSize, kOrbitalSize};

// The heading pictures of the two renderings and the place they take over the view's top-left corner.
inline constexpr int kOrbitalHeadingWidth = 436;
inline constexpr int kOrbitalHeadingHeight = 31;
inline constexpr ui::TRect OrbitalHeadingRect{0, 0, kOrbitalHeadingWidth, kOrbitalHeadingHeight};

}  // namespace orbital
