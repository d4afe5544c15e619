#include "orbital_axes.h"

#include <span>

#include "pixel_geometry.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"

namespace orbital {

namespace {

constexpr int kShortTicks = 39;
// Rows (for axis 1; columns for axis 2) counted from the nucleus: short ticks span −5 … +4, long
// ones reach on to −10 and +9; the labels stand below the axis and the unit above its end.
constexpr int kShortTickReach = 5;
constexpr int kLongTickReach = 10;
constexpr int kLabelRow = kNucleus + kLongTickReach;
constexpr int kUnitCaptionRow = kNucleus - 20;
constexpr int kUnitCaptionColumn = 614;
constexpr int kAxis1End = kOrbitalSize - 1;  // the right edge column
constexpr int kAxis2End = 2;                 // the row the vertical half-axis reaches

// A text under tick number `tick`, starting `shift` pixels right of the tick.
struct TickLabel {
  int tick;
  int shift;
  const char* text;
};

// Everything of the ticks and labels that differs between the two units.
struct UnitAxis {
  bool solver::RadiusUnitChoice::*chosen;
  std::int32_t (*spacing)(double zoomFactor);
  int longEvery;  // every how many ticks a long one stands
  int longCount;
  std::span<const TickLabel> labels;
  const char* caption;
  TickLabel firstTickLabel;  // only with the two strongest zooms
};

constexpr TickLabel kNanometreLabels[] = {{10, -4, "1"}, {20, -4, "2"}, {30, -4, "3"}};
constexpr TickLabel kBohrLabels[] = {{5, -8, "10"}};

// Drawn in this order when both units are chosen.
constexpr UnitAxis kUnitAxes[] = {
    {&solver::RadiusUnitChoice::Nanometres,
     NanometreTickSpacing,
     10,
     3,
     kNanometreLabels,
     "nm",
     {1, -10, "0,1nm"}},
    {&solver::RadiusUnitChoice::BohrRadii, BohrTickSpacing, 5, 7, kBohrLabels, "a0", {1, -3, "2"}},
};

enum class Axis { Horizontal, Vertical };

// A segment across the axis, `along` pixels from the nucleus (to the right or upward), from
// `from` to `to` counted across it (rows for the horizontal axis, columns for the vertical one).
void Across(ui::TCanvas& canvas, Axis axis, int along, int from, int to) {
  if (axis == Axis::Horizontal) {
    canvas.MoveTo(kNucleus + along, from);
    canvas.LineTo(kNucleus + along, to);
  } else {
    canvas.MoveTo(from, kNucleus - along);
    canvas.LineTo(to, kNucleus - along);
  }
}

// The short ticks, then the first ends of the long ones (above or left of the short ticks) and
// then their second ends.
void Ticks(ui::TCanvas& canvas, Axis axis, const UnitAxis& unit, std::int32_t spacing) {
  constexpr int kShortFrom = kNucleus - kShortTickReach;
  constexpr int kShortTo = kNucleus + kShortTickReach;
  for (int i = 1; i <= kShortTicks; ++i) Across(canvas, axis, i * spacing, kShortFrom, kShortTo);
  for (int k = 1; k <= unit.longCount; ++k)
    Across(canvas, axis, k * unit.longEvery * spacing, kNucleus - kLongTickReach, kShortFrom);
  for (int k = 1; k <= unit.longCount; ++k)
    Across(canvas, axis, k * unit.longEvery * spacing, kShortTo, kNucleus + kLongTickReach);
}

void Label(ui::TCanvas& canvas, const TickLabel& label, std::int32_t spacing) {
  canvas.TextOut(kNucleus + label.tick * spacing + label.shift, kLabelRow, label.text);
}

}  // namespace

// A tick's span in tenths of a solver column over a pixel's span, 3 × ZoomFactor tenths.
std::int32_t NanometreTickSpacing(double zoomFactor) {
  constexpr int kTenthNanometre = solver::kColumnsPerNanometre;  // 0.1 nm = 25 columns = 250 tenths
  return rtl::RoundInt32(kTenthNanometre / (3 * static_cast<rtl::Extended>(zoomFactor)));
}

std::int32_t BohrTickSpacing(double zoomFactor) {
  constexpr rtl::Extended kTwoBohrRadii = 264.5875L;  // in tenths of a column
  return rtl::RoundInt32(kTwoBohrRadii / (3 * static_cast<rtl::Extended>(zoomFactor)));
}

void DrawOrbitalAxis1(ui::TCanvas& canvas, double zoomFactor, solver::RadiusUnitChoice unit,
                      bool labelFirstTick) {
  canvas.Pen.Mode = ui::TPenMode::pmNotXor;
  canvas.MoveTo(kNucleus, kNucleus);
  canvas.LineTo(kAxis1End, kNucleus);
  for (const UnitAxis& unitAxis : kUnitAxes) {
    if (!(unit.*unitAxis.chosen)) continue;
    const std::int32_t spacing = unitAxis.spacing(zoomFactor);
    Ticks(canvas, Axis::Horizontal, unitAxis, spacing);
    canvas.Brush.Color = ui::clWhite;
    for (const TickLabel& label : unitAxis.labels) Label(canvas, label, spacing);
    canvas.TextOut(kUnitCaptionColumn, kUnitCaptionRow, unitAxis.caption);
    if (labelFirstTick) Label(canvas, unitAxis.firstTickLabel, spacing);
  }
}

void DrawOrbitalAxis2(ui::TCanvas& canvas, double zoomFactor, solver::RadiusUnitChoice unit) {
  canvas.Pen.Mode = ui::TPenMode::pmNotXor;
  canvas.MoveTo(kNucleus, kNucleus);
  canvas.LineTo(kNucleus, kAxis2End);
  for (const UnitAxis& unitAxis : kUnitAxes) {
    if (unit.*unitAxis.chosen) Ticks(canvas, Axis::Vertical, unitAxis, unitAxis.spacing(zoomFactor));
  }
}

}  // namespace orbital
