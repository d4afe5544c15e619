// The plots as the window draws them: one whole solver run with its wave-function plot (clear,
// axis, curve, store) and the distribution plots, on the window's own surfaces, shown on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/unit1.h"

namespace {

TForm1* Form() {
  static TForm1* form = [] {
    auto* created = new TForm1;
    created->show();
    return created;
  }();
  return form;
}

void SetSliders(TForm1& form, int s2, int s3, int s4, int s5) {
  form.ScrollBar2->SetPosition(s2);
  form.ScrollBar3->SetPosition(s3);
  form.ScrollBar4->SetPosition(s4);
  form.ScrollBar5->SetPosition(s5);
}

void SolverRun(benchmark::State& bench, int s2, ui::TRadioButton* TForm1::*lButton) {
  TForm1& form = *Form();
  SetSliders(form, s2, 0, 0, 0);
  (form.*lButton)->SetChecked(true);
  for (auto _ : bench) {
    form.SolveRadialEquation();
    benchmark::DoNotOptimize(form.State().LastColumn);
  }
  bench.counters["last_column"] = form.State().LastColumn;
}

void BM_SolveRadialEquationDefault(benchmark::State& bench) { SolverRun(bench, 140, &TForm1::RadioButton7); }
void BM_SolveRadialEquationLongest(benchmark::State& bench) { SolverRun(bench, 5, &TForm1::RadioButton11); }

// A step of the coarsest slider with all finer sliders set runs the solver four times.
void BM_CoarseSliderStep(benchmark::State& bench) {
  TForm1& form = *Form();
  SetSliders(form, 140, 0, 0, 0);
  form.RadioButton7->SetChecked(true);
  for (auto _ : bench) {
    for (int run = 0; run < 4; ++run) form.SolveRadialEquation();
  }
}

void DistributionPlot(benchmark::State& bench, bool radial) {
  TForm1& form = *Form();
  SetSliders(form, 5, 0, 0, 0);
  form.RadioButton7->SetChecked(true);
  form.SolveRadialEquation();
  form.Panel9->show();
  for (auto _ : bench) {
    if (radial) {
      form.PlotRadialDistribution();
    } else {
      form.PlotDensityDistribution();
    }
  }
  bench.counters["last_column"] = form.State().LastColumn;
}

void BM_PlotRadialDistribution(benchmark::State& bench) { DistributionPlot(bench, true); }
void BM_PlotDensityDistribution(benchmark::State& bench) { DistributionPlot(bench, false); }

}  // namespace

BENCHMARK(BM_SolveRadialEquationDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveRadialEquationLongest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoarseSliderStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotRadialDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotDensityDistribution)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
