/*
 * Runs the solver and draws its curve while the points arrive through a sink. Both public
 * overloads share one routine, which sets up state and canvas before integrating. The canvas's
 * current position links successive points, so nothing else may move it during a run.
 */
#include "wave_view.h"

#include "plot_rects.h"

namespace plots {

namespace {

// Draws the curve's points as one polyline on the surface's canvas.
class CanvasCurve final : public solver::WaveCurveSink {
 public:
  explicit CanvasCurve(ui::TCanvas& canvas) : canvas_(canvas) {}
  void CurveStart(std::int32_t x, std::int32_t y) override { canvas_.MoveTo(x, y); }
  void CurvePoint(std::int32_t x, std::int32_t y) override { canvas_.LineTo(x, y); }

 private:
  ui::TCanvas& canvas_;
};

// The run, its points drawn on the canvas and also recorded when `record` is given.
WaveRunResult Run(solver::SolverState& state, const WaveRunSettings& settings, WaveView& view,
                  WaveCurveColumns* record) {
  const solver::ScaleSet scales = solver::SelectAngularMomentum(state, settings.LButtons);
  view.PaintBox2.Refresh();
  ui::TCanvas& canvas = view.PaintBox2.Canvas();
  DrawChosenRadiusAxis(canvas, settings.Unit, kWaveAxisRow);
  // Set only after the axis is drawn, since that leaves the pen black and 1 pixel wide.
  canvas.Pen.Width = 2;
  canvas.Pen.Color = ui::clBlue;

  WaveRunResult result;
  // Has to precede the integration, which reads the energy from `state`.
  result.EnergyText = solver::UpdateEnergy(state, settings.Sliders);
  CanvasCurve curve(canvas);
  if (record != nullptr) {
    // Forwards each point to `curve`, so recording does not replace drawing; both sinks live only
    // for this call.
    RecordingCurve recorded(curve, *record);
    result.Summary = view.LastRun.Integrate(state, scales, recorded, settings.Sliders.ScrollBar2);
  } else {
    result.Summary = view.LastRun.Integrate(state, scales, curve, settings.Sliders.ScrollBar2);
  }
  view.WaveImage.Canvas().CopyRect(PlotRect, canvas, PlotRect);
  return result;
}

}  // namespace

WaveRunResult SolveRadialEquation(solver::SolverState& state, const WaveRunSettings& settings,
                                  WaveView& view) {
  return Run(state, settings, view, nullptr);
}

WaveRunResult SolveRadialEquation(solver::SolverState& state, const WaveRunSettings& settings, WaveView& view,
                                  WaveCurveColumns& curve) {
  return Run(state, settings, view, &curve);
}

}  // namespace plots
