#include "radius_axes.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/round.h"
#include "plot_rects.h"

namespace plots {

namespace {

constexpr int kTickReach = 6;  // ticks run from 6 rows above the axis to 5 below
constexpr int kLabelDrop = 4;  // labels start 4 rows below the axis
constexpr int kCaptionLeft = 760;
constexpr int kCaptionRise = 25;  // captions start 25 rows above the axis

void BeginAxis(ui::TCanvas& canvas, int axisRow) {
  canvas.Pen.Color = ui::clBlack;
  canvas.Font.SetSize(12);
  canvas.Pen.Width = 1;
  canvas.Brush.Color = ui::clWhite;
  canvas.MoveTo(0, 0);
  canvas.LineTo(0, kPlotHeight);
  canvas.MoveTo(0, axisRow);
  canvas.LineTo(kPlotWidth, axisRow);
}

void Tick(ui::TCanvas& canvas, int x, int axisRow) {
  canvas.MoveTo(x, axisRow - kTickReach);
  canvas.LineTo(x, axisRow + kTickReach);
}

// A tick every 0.1 nm and every 5 Bohr radii.
constexpr int kTenthNanometre = solver::kColumnsPerNanometre / 10;  // 25 px
constexpr rtl::Extended kFiveBohrRadii = 5 * solver::kColumnsPerBohrRadius;
static_assert(kFiveBohrRadii == 66.147L, "the tick spacing of the a0 axis is 66.147 px exactly");

// Ticks every 0.1 nm to 3.3 nm, labels every 0.5 nm, 12 px left of their tick.
void DrawAxisNm(ui::TCanvas& canvas, int axisRow) {
  BeginAxis(canvas, axisRow);
  for (int i = 1; i <= 33; ++i) Tick(canvas, kTenthNanometre * i, axisRow);
  for (int j = 1; j <= 6; ++j) {
    const std::string label = rtl::FloatToStrF(j * rtl::Extended{0.5L}, rtl::FloatFormat::ffFixed, 6, 1);
    canvas.TextOut(5 * kTenthNanometre * j - 12, axisRow + kLabelDrop, label);
  }
  canvas.TextOut(kCaptionLeft, axisRow - kCaptionRise, " r in nm");
}

// Ticks every 5 Bohr radii to 60 a₀, labels 10 px left of their tick.
void DrawAxisBohr(ui::TCanvas& canvas, int axisRow) {
  BeginAxis(canvas, axisRow);
  const auto tickColumn = [](int i) {
    return rtl::RoundInt32(static_cast<rtl::Extended>(i) * kFiveBohrRadii);
  };
  for (int i = 1; i <= 12; ++i) Tick(canvas, tickColumn(i), axisRow);
  for (int i = 1; i <= 12; ++i)
    canvas.TextOut(tickColumn(i) - 10, axisRow + kLabelDrop, rtl::IntToStr(5 * i));
  canvas.TextOut(kCaptionLeft, axisRow - kCaptionRise, " r in a0");
}

}  // namespace

void DrawWaveAxisNm(ui::TCanvas& canvas) { DrawAxisNm(canvas, kWaveAxisRow); }
void DrawWaveAxisBohr(ui::TCanvas& canvas) { DrawAxisBohr(canvas, kWaveAxisRow); }
void DrawDistributionAxisNm(ui::TCanvas& canvas) { DrawAxisNm(canvas, kDistributionAxisRow); }
void DrawDistributionAxisBohr(ui::TCanvas& canvas) { DrawAxisBohr(canvas, kDistributionAxisRow); }

void DrawChosenRadiusAxis(ui::TCanvas& canvas, solver::RadiusUnitChoice unit, int axisRow) {
  if (unit.Nanometres) DrawAxisNm(canvas, axisRow);
  if (unit.BohrRadii) DrawAxisBohr(canvas, axisRow);
}

}  // namespace plots
