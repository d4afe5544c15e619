#include "orbital_axes.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"

namespace {

constexpr int kCentre = 320;
constexpr int kShortTicks = 39;

// Which of the ticks are long, and how the axis is labelled, per unit.
struct TickPlan {
  std::int32_t spacing;
  int longEvery;  // every how many ticks a long one stands
  int longCount;
};

TickPlan NanometrePlan(double zoomFactor) { return {NanometreTickSpacing(zoomFactor), 10, 3}; }
TickPlan BohrPlan(double zoomFactor) { return {BohrTickSpacing(zoomFactor), 5, 7}; }

void Segment(ui::TCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// Ticks across the horizontal axis: short ones over rows 315 … 324, then the upper ends of the
// long ones (rows 310 … 314) and then their lower ends (rows 325 … 329).
void HorizontalAxisTicks(ui::TCanvas& canvas, const TickPlan& plan) {
  for (int i = 1; i <= kShortTicks; ++i)
    Segment(canvas, kCentre + i * plan.spacing, 315, kCentre + i * plan.spacing, 325);
  for (int k = 1; k <= plan.longCount; ++k) {
    const int x = kCentre + k * plan.longEvery * plan.spacing;
    Segment(canvas, x, 310, x, 315);
  }
  for (int k = 1; k <= plan.longCount; ++k) {
    const int x = kCentre + k * plan.longEvery * plan.spacing;
    Segment(canvas, x, 325, x, 330);
  }
}

// The same across the vertical axis, upward: long ends left of it, then right of it.
void VerticalAxisTicks(ui::TCanvas& canvas, const TickPlan& plan) {
  for (int i = 1; i <= kShortTicks; ++i)
    Segment(canvas, 315, kCentre - i * plan.spacing, 325, kCentre - i * plan.spacing);
  for (int k = 1; k <= plan.longCount; ++k) {
    const int y = kCentre - k * plan.longEvery * plan.spacing;
    Segment(canvas, 310, y, 315, y);
  }
  for (int k = 1; k <= plan.longCount; ++k) {
    const int y = kCentre - k * plan.longEvery * plan.spacing;
    Segment(canvas, 325, y, 330, y);
  }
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
  Segment(canvas, kCentre, kCentre, 639, kCentre);
  if (unit.Nanometres) {
    const TickPlan plan = NanometrePlan(zoomFactor);
    const int t = plan.spacing;
    HorizontalAxisTicks(canvas, plan);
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
    HorizontalAxisTicks(canvas, plan);
    canvas.Brush.Color = ui::clWhite;
    canvas.TextOut(5 * t + 312, 330, "10");
    canvas.TextOut(614, 300, "a0");
    if (labelFirstTick) canvas.TextOut(t + 317, 330, "2");
  }
}

void DrawOrbitalAxis2(ui::TCanvas& canvas, double zoomFactor, RadiusUnitChoice unit) {
  canvas.Pen.Mode = ui::TPenMode::pmNotXor;
  Segment(canvas, kCentre, kCentre, kCentre, 2);
  if (unit.Nanometres) VerticalAxisTicks(canvas, NanometrePlan(zoomFactor));
  if (unit.BohrRadii) VerticalAxisTicks(canvas, BohrPlan(zoomFactor));
}
