#include "orbital_axes.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"

namespace {

constexpr int kCentre = 320;
constexpr int kShortTicks = 39;

// How far apart the ticks stand and which of them are long, per unit.
struct TickPlan {
  std::int32_t spacing;
  int longEvery;  // every how many ticks a long one stands
  int longCount;
};

TickPlan NanometrePlan(double zoomFactor) { return {NanometreTickSpacing(zoomFactor), 10, 3}; }
TickPlan BohrPlan(double zoomFactor) { return {BohrTickSpacing(zoomFactor), 5, 7}; }

enum class Axis { Horizontal, Vertical };

// A segment across the axis, `along` pixels from the nucleus (to the right or upward), from
// `from` to `to` counted across it (rows for the horizontal axis, columns for the vertical one).
void Across(ui::TCanvas& canvas, Axis axis, int along, int from, int to) {
  if (axis == Axis::Horizontal) {
    canvas.MoveTo(kCentre + along, from);
    canvas.LineTo(kCentre + along, to);
  } else {
    canvas.MoveTo(from, kCentre - along);
    canvas.LineTo(to, kCentre - along);
  }
}

// The short ticks over 315 … 324, then the first ends of the long ones (310 … 314) and then
// their second ends (325 … 329).
void Ticks(ui::TCanvas& canvas, Axis axis, const TickPlan& plan) {
  for (int i = 1; i <= kShortTicks; ++i) Across(canvas, axis, i * plan.spacing, 315, 325);
  for (int k = 1; k <= plan.longCount; ++k) Across(canvas, axis, k * plan.longEvery * plan.spacing, 310, 315);
  for (int k = 1; k <= plan.longCount; ++k) Across(canvas, axis, k * plan.longEvery * plan.spacing, 325, 330);
}

}  // namespace

std::int32_t NanometreTickSpacing(double zoomFactor) {
  return rtl::RoundInt32(250 / (3 * static_cast<rtl::Extended>(zoomFactor)));
}

std::int32_t BohrTickSpacing(double zoomFactor) {
  return rtl::RoundInt32(264.5875L / (3 * static_cast<rtl::Extended>(zoomFactor)));
}

void DrawOrbitalAxis1(ui::TCanvas& canvas, double zoomFactor, RadiusUnitChoice unit, bool labelFirstTick) {
  canvas.Pen.Mode = ui::TPenMode::pmNotXor;
  canvas.MoveTo(kCentre, kCentre);
  canvas.LineTo(639, kCentre);
  if (unit.Nanometres) {
    const TickPlan plan = NanometrePlan(zoomFactor);
    const int t = plan.spacing;
    Ticks(canvas, Axis::Horizontal, plan);
    canvas.Brush.Color = ui::clWhite;
    canvas.TextOut(10 * t + 316, 330, "1");
    canvas.TextOut(20 * t + 316, 330, "2");
    canvas.TextOut(30 * t + 316, 330, "3");
    canvas.TextOut(614, 300, "nm");
    if (labelFirstTick) canvas.TextOut(t + 310, 330, "0,1nm");
  }
  if (unit.BohrRadii) {
    const TickPlan plan = BohrPlan(zoomFactor);
    const int t = plan.spacing;
    Ticks(canvas, Axis::Horizontal, plan);
    canvas.Brush.Color = ui::clWhite;
    canvas.TextOut(5 * t + 312, 330, "10");
    canvas.TextOut(614, 300, "a0");
    if (labelFirstTick) canvas.TextOut(t + 317, 330, "2");
  }
}

void DrawOrbitalAxis2(ui::TCanvas& canvas, double zoomFactor, RadiusUnitChoice unit) {
  canvas.Pen.Mode = ui::TPenMode::pmNotXor;
  canvas.MoveTo(kCentre, kCentre);
  canvas.LineTo(kCentre, 2);
  if (unit.Nanometres) Ticks(canvas, Axis::Vertical, NanometrePlan(zoomFactor));
  if (unit.BohrRadii) Ticks(canvas, Axis::Vertical, BohrPlan(zoomFactor));
}
