#include "distribution_views.h"

#include <algorithm>
#include <limits>

#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"
#include "plot_rects.h"

namespace plots {

namespace {

constexpr int kMaxHeight = 200;  // RadialProbMax stands this many rows above the axis

// A row 280 − h as a canvas coordinate; heights beyond any screen are kept far outside it.
int RowAbove(std::int64_t height) {
  const std::int64_t row = kDistributionAxisRow - height;
  return static_cast<int>(
      std::clamp<std::int64_t>(row, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Clears the surface with the chosen heading visible, draws the axis, sets the 2-pixel pen
// and moves to the start of the curve.
ui::TCanvas& BeginDistribution(DistributionView& view, solver::RadiusUnitChoice unit, ui::TColor penColor) {
  view.PaintBox3.Refresh();
  ui::TCanvas& canvas = view.PaintBox3.Canvas();
  DrawChosenRadiusAxis(canvas, unit, kDistributionAxisRow);
  canvas.Pen.Width = 2;
  canvas.Pen.Color = penColor;
  canvas.MoveTo(1, kDistributionAxisRow);
  return canvas;
}

// The run's last column, kept within the arrays whatever the record holds.
std::int32_t LastReadColumn(const solver::SolverState& state) {
  return std::min(state.LastColumn, solver::kSampleColumns - 1);
}

void StoreDistribution(DistributionView& view) {
  view.DistributionImage.Canvas().CopyRect(PlotRect, view.PaintBox3.Canvas(), PlotRect);
}

}  // namespace

std::int64_t RadialProbHeight(std::int32_t column, std::int32_t radialProbMax) {
  if (radialProbMax == 0) return 0;
  const rtl::Extended product = static_cast<rtl::Extended>(static_cast<std::int64_t>(column) * kMaxHeight);
  return rtl::Round(product / radialProbMax);
}

std::int64_t DensityHeight(std::int32_t column, std::int32_t densityNorm) {
  const rtl::Extended perUnit = static_cast<rtl::Extended>(255) / densityNorm * 0.6L;
  return rtl::Round(perUnit * column);
}

void PlotRadialDistribution(const solver::SolverState& state, solver::RadiusUnitChoice unit,
                            DistributionView& view) {
  view.Image4.SetVisible(true);
  view.Image2.SetVisible(false);
  ui::TCanvas& canvas = BeginDistribution(view, unit, ui::clRed);
  // Each column's point stands one pixel left of its column.
  for (std::int32_t i = 0; i <= LastReadColumn(state); ++i) {
    canvas.LineTo(i - 1, RowAbove(RadialProbHeight(state.RadialProbColumns[i], state.RadialProbMax)));
  }
  StoreDistribution(view);
}

void PlotDensityDistribution(solver::SolverState& state, std::int32_t scrollBar2Position,
                             solver::RadiusUnitChoice unit, DistributionView& view) {
  state.DensityNorm = solver::DensityNormFor(scrollBar2Position);
  view.Image2.SetVisible(true);
  view.Image4.SetVisible(false);
  ui::TCanvas& canvas = BeginDistribution(view, unit, ui::clGreen);
  for (std::int32_t i = 0; i <= LastReadColumn(state); ++i) {
    canvas.LineTo(i, RowAbove(DensityHeight(state.DensityColumns[i], state.DensityNorm)));
  }
  StoreDistribution(view);
}

}  // namespace plots
