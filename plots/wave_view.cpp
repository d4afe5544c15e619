#include "wave_view.h"

#include "plot_rects.h"

namespace {

// Draws the curve's points as one polyline on the surface's canvas.
class CanvasCurve final : public WaveCurveSink {
 public:
  explicit CanvasCurve(ui::TCanvas& canvas) : canvas_(canvas) {}
  void CurveStart(std::int32_t x, std::int32_t y) override { canvas_.MoveTo(x, y); }
  void CurvePoint(std::int32_t x, std::int32_t y) override { canvas_.LineTo(x, y); }

 private:
  ui::TCanvas& canvas_;
};

}  // namespace

WaveRunResult SolveRadialEquation(SolverState& state, const WaveRunSettings& settings, WaveView& view) {
  const ScaleSet scales = SelectAngularMomentum(state, settings.LButtons);
  view.PaintBox2.Refresh();
  ui::TCanvas& canvas = view.PaintBox2.Canvas();
  DrawChosenRadiusAxis(canvas, settings.Unit, kWaveAxisRow);
  canvas.Pen.Width = 2;
  canvas.Pen.Color = ui::clBlue;

  WaveRunResult result;
  result.EnergyText = UpdateEnergy(state, settings.Sliders);
  CanvasCurve curve(canvas);
  result.Summary = IntegrateRadialEquation(state, scales, curve, settings.Sliders.ScrollBar2);
  view.WaveImage.Canvas().CopyRect(PlotRect, canvas, PlotRect);
  return result;
}
