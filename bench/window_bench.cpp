// What the window draws, on its own surfaces, shown on the offscreen platform: one whole solver
// run with its wave-function plot (clear, axis, curve, store), the distribution plots, and the
// orbital view (clear, render, compose) as a quantity or zoom button produces it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/link/state_link.h"
#include "app/unit1.h"
#include "platform/rtl/translation.h"

namespace {

TForm1* Form() {
  static TForm1* form = [] {
    auto* created = new TForm1;
    created->Show();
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

// One solver run with its plot per iteration, through the finest slider's handler: its position
// alternates between 0 and 1, so that each run has another energy than the last (a run with the
// last one's inputs is repeated, not integrated).
void SolverRun(benchmark::State& bench, int s2, ui::TRadioButton* TForm1::*lButton) {
  TForm1& form = *Form();
  SetSliders(form, s2, 0, 0, 0);
  (form.*lButton)->SetChecked(true);
  for (auto _ : bench) {
    form.ScrollBar5->SetPosition(1 - form.ScrollBar5->Position());
    benchmark::DoNotOptimize(form.State().LastColumn);
  }
  bench.counters["last_column"] = form.State().LastColumn;
}

void BM_SolveRadialEquationDefault(benchmark::State& bench) { SolverRun(bench, 140, &TForm1::RadioButton7); }
void BM_SolveRadialEquationLongest(benchmark::State& bench) { SolverRun(bench, 5, &TForm1::RadioButton11); }

// A step of the coarsest slider with all finer sliders set runs the solver four times for one
// energy: the first integrates, the three others repeat its run.
void BM_CoarseSliderStep(benchmark::State& bench) {
  TForm1& form = *Form();
  SetSliders(form, 140, 0, 0, 0);
  form.RadioButton7->SetChecked(true);
  for (auto _ : bench) {
    form.ScrollBar5->SetPosition(1 - form.ScrollBar5->Position());
    for (int run = 1; run < 4; ++run) form.SolveRadialEquation();
  }
}

void DistributionPlot(benchmark::State& bench, bool radial) {
  TForm1& form = *Form();
  SetSliders(form, 5, 0, 0, 0);
  form.RadioButton7->SetChecked(true);
  form.SolveRadialEquation();
  form.Panel9->SetVisible(true);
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

// The orbital panel after the run that reaches farthest (last column 861), zoom button `zoom`.
TForm1& OrbitalPanel(ui::TRadioButton* TForm1::*zoom) {
  TForm1& form = *Form();
  SetSliders(form, 5, 0, 0, 0);
  form.RadioButton11->SetChecked(true);
  form.SolveRadialEquation();
  (form.*zoom)->SetChecked(true);
  form.Panel1->SetVisible(true);
  form.Panel5->SetVisible(true);
  return form;
}

// Clear, render, compose: the whole picture after a click, with the zoom's tables in place.
void OrbitalView(benchmark::State& bench, ui::TRadioButton* TForm1::*zoom, bool radial) {
  TForm1& form = OrbitalPanel(zoom);
  for (auto _ : bench) {
    form.PaintBox1->Refresh();
    if (radial) {
      form.RenderRadialOrbital();
    } else {
      form.RenderDensityOrbital();
    }
    form.ComposeOrbitalView();
  }
}

void BM_OrbitalRadialZoom10(benchmark::State& bench) { OrbitalView(bench, &TForm1::RadioButton1, true); }
void BM_OrbitalDensityZoom10(benchmark::State& bench) { OrbitalView(bench, &TForm1::RadioButton1, false); }
void BM_OrbitalRadialZoom1(benchmark::State& bench) { OrbitalView(bench, &TForm1::RadioButton6, true); }
void BM_OrbitalDensityZoom1(benchmark::State& bench) { OrbitalView(bench, &TForm1::RadioButton6, false); }

// A composition alone, as an overlay check box starts it: both axes and the info text.
void BM_ComposeOrbitalView(benchmark::State& bench) {
  TForm1& form = OrbitalPanel(&TForm1::RadioButton1);
  form.RenderRadialOrbital();
  form.CheckBox2->SetChecked(true);
  for (auto _ : bench) form.ComposeOrbitalView();
}

// ---- Latency of user actions, through their handlers (the platform's event rules included) ----

// One step of ScrollBar3 with the finer sliders at 0: its handler, one solver run with the plot.
void BM_ScrollBar3Step(benchmark::State& bench) {
  TForm1& form = *Form();
  SetSliders(form, 140, 50, 0, 0);
  form.RadioButton7->SetChecked(true);
  int step = 1;
  for (auto _ : bench) {
    form.ScrollBar3->SetPosition(form.ScrollBar3->Position() + step);
    step = -step;
  }
}

// One step of ScrollBar2 with the three finer sliders set: four solver runs.
void BM_ScrollBar2StepFourRuns(benchmark::State& bench) {
  TForm1& form = *Form();
  SetSliders(form, 140, 0, 0, 0);
  form.RadioButton7->SetChecked(true);
  int step = 1;
  for (auto _ : bench) {
    bench.PauseTiming();
    form.ScrollBar3->SetPosition(10);
    form.ScrollBar4->SetPosition(20);
    form.ScrollBar5->SetPosition(30);
    bench.ResumeTiming();
    form.ScrollBar2->SetPosition(form.ScrollBar2->Position() + step);
    step = -step;
  }
}

// The orbital panel of a window, opened after the radial distribution of the longest run.
void OpenOrbitalPanel(TForm1& form) {
  SetSliders(form, 5, 0, 0, 0);
  form.RadioButton11->SetChecked(true);
  form.Button5->Click();
  form.Button3->Click();
}

// A zoom click on a zoom shown before: clear, render, compose, alternating between two zooms.
void ZoomClickWarm(benchmark::State& bench, ui::TRadioButton* TForm1::*zoom,
                   ui::TRadioButton* TForm1::*other) {
  TForm1& form = *Form();
  OpenOrbitalPanel(form);
  (form.*zoom)->SetChecked(true);
  (form.*other)->SetChecked(true);
  bool atZoom = false;
  for (auto _ : bench) {
    (form.*(atZoom ? other : zoom))->SetChecked(true);
    atZoom = !atZoom;
  }
}

void BM_ZoomClickWarm10(benchmark::State& bench) {
  ZoomClickWarm(bench, &TForm1::RadioButton1, &TForm1::RadioButton2);
}
void BM_ZoomClickWarm1(benchmark::State& bench) {
  ZoomClickWarm(bench, &TForm1::RadioButton6, &TForm1::RadioButton5);
}

// A zoom click on a zoom not shown before, in a new window that has prepared no zoom yet (it was
// never activated, so the background preparation has not started).
void ZoomClickCold(benchmark::State& bench, ui::TRadioButton* TForm1::*first,
                   ui::TRadioButton* TForm1::*zoom) {
  for (auto _ : bench) {
    bench.PauseTiming();
    auto form = std::make_unique<TForm1>();
    OpenOrbitalPanel(*form);
    (form.get()->*first)->SetChecked(true);
    bench.ResumeTiming();
    (form.get()->*zoom)->SetChecked(true);
    bench.PauseTiming();
    form.reset();
    bench.ResumeTiming();
  }
}

void BM_ZoomClickCold10(benchmark::State& bench) {
  ZoomClickCold(bench, &TForm1::RadioButton6, &TForm1::RadioButton1);
}
void BM_ZoomClickCold1(benchmark::State& bench) {
  ZoomClickCold(bench, &TForm1::RadioButton1, &TForm1::RadioButton6);
}

}  // namespace

BENCHMARK(BM_SolveRadialEquationDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveRadialEquationLongest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoarseSliderStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotRadialDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotDensityDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrbitalRadialZoom10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitalDensityZoom10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitalRadialZoom1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitalDensityZoom1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComposeOrbitalView)->Unit(benchmark::kMillisecond);
// What each user action adds for its link: the state read from the controls and written as the
// fragment (the orbital view, the longest fragment).
void BM_StateFragment(benchmark::State& bench) {
  TForm1& form = *Form();
  form.Button7->Click();
  form.Button5->Click();
  form.Button3->Click();
  for (auto _ : bench) benchmark::DoNotOptimize(state_link::WriteFragment(form.LinkState()));
  form.Button9->Click();
}

BENCHMARK(BM_ScrollBar3Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollBar2StepFourRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomClickWarm10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomClickWarm1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomClickCold10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ZoomClickCold1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StateFragment)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The student's log that the slider steps write goes to a folder of the run's own.
  std::string dataHome = (std::filesystem::temp_directory_path() / "velmorat-bench.XXXXXX").string();
  if (mkdtemp(dataHome.data()) == nullptr) dataHome = "/nonexistent";
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  QApplication application(argc, argv);
  // The texts are looked up in the build's catalogs, as the program looks them up: German in a
  // German or C locale, English with LANGUAGE=en (and a locale other than C).
  rtl::SetCatalogFolder(VELMORAT_CATALOG_FOLDER);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(dataHome, ignored);
  return 0;
}
