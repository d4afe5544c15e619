#pragma once

#include <cstdint>

#include "platform/ui/bitmap.h"
#include "platform/ui/image.h"
#include "platform/ui/paint_box.h"
#include "radius_axes.h"
#include "solver/solver_state.h"

namespace plots {

// The surface of the distribution plots, its two heading pictures and the image that keeps
// the last plot.
struct DistributionView {
  ui::TPaintBox& PaintBox3;
  ui::TImage& Image2;  // density heading
  ui::TImage& Image4;  // radial-probability heading
  ui::TBitmap& DistributionImage;
};

// The radial probability 4πr²Ψ² of the last solver run in red, scaled so that RadialProbMax
// stands 200 rows above the axis; the plot is then copied into DistributionImage. A run whose
// maximum is 0 is drawn with every height 0.
void PlotRadialDistribution(const solver::SolverState& state, solver::RadiusUnitChoice unit,
                            DistributionView& view);

// The probability density Ψ² of the last solver run in green, at 153 / DensityNorm pixels per
// unit, DensityNorm = scrollBar2Position × 30 + 50; the plot is then copied into
// DistributionImage.
void PlotDensityDistribution(solver::SolverState& state, std::int32_t scrollBar2Position,
                             solver::RadiusUnitChoice unit, DistributionView& view);

// The height in pixels of one column of each plot.
std::int64_t RadialProbHeight(std::int32_t column, std::int32_t radialProbMax);
std::int64_t DensityHeight(std::int32_t column, std::int32_t densityNorm);

}  // namespace plots
