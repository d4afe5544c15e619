// The wave-function curve in words: what a sighted student sees of its crossings and its tail,
// read from the solver's own samples and the curve's rows.
#include "plots/curve_description.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plots/wave_curve_columns.h"
#include "solver_run.h"

namespace plots {
namespace {

struct Described {
  WaveCurveFacts facts;
  std::string words;
};

Described Describe(const solver::EnergySliders& sliders, int l,
                   solver::RadiusUnitChoice unit = {true, false}) {
  auto state = FreshState();
  const SolverRun run = RunSolver(*state, sliders, l);
  auto curve = std::make_unique<WaveCurveColumns>();
  for (std::size_t i = 1; i < run.sink.points.size(); ++i) {
    const auto [x, y] = run.sink.points[i];
    curve->Y[static_cast<std::size_t>(x)] = y;
    curve->LastColumn = x;
  }
  const WaveCurveFacts facts = ReadWaveCurve(*curve, run.summary.shape);
  return {facts, WaveCurveInWords(facts, unit)};
}

// Real runs of the sliders, from the start state to both sides of the 1s, 2s and 2p eigenvalues
// and the far ends of the range: what the curve does, and what the student hears of it.
TEST(CurveDescriptionTest, SaysWhatTheCurveShows) {
  constexpr solver::RadiusUnitChoice nm{true, false};
  constexpr solver::RadiusUnitChoice bohr{false, true};
  const struct {
    solver::EnergySliders sliders;
    int l;
    solver::RadiusUnitChoice unit;
    CurveTail tail;
    const char* words;
  } cases[] = {
      {{140, 0, 0, 0},
       0,
       nm,
       CurveTail::TurnsAway,  // the start state: comes down to 17 pixels above the axis
       "Ψ schneidet die Achse nicht. Die Kurve kehrt bei r = 0.24 nm vor der Achse um und läuft nach oben "
       "weg."},
      {{136, 11, 0, 0},
       0,
       nm,
       CurveTail::Leaves,  // just below 1s
       "Ψ schneidet die Achse nicht. Die Kurve verlässt die Achse bei r = 0.81 nm nach oben."},
      {{136, 10, 0, 0},
       0,
       nm,
       CurveTail::Leaves,  // just above 1s: the tail crosses
       "Ψ schneidet die Achse einmal. Die Kurve verlässt die Achse bei r = 0.55 nm nach unten."},
      {{136, 10, 98, 43},
       0,
       nm,
       CurveTail::Settles,  // the two sides of 1s at the finest step
       "Ψ schneidet die Achse nicht. Die Kurve liegt ab r = 0.31 nm bis zu ihrem Ende bei r = 1.06 nm auf "
       "der Achse."},
      {{136, 10, 98, 42},
       0,
       nm,
       CurveTail::Settles,
       "Ψ schneidet die Achse einmal. Die Kurve liegt ab r = 0.31 nm bis zu ihrem Ende bei r = 1.06 nm auf "
       "der Achse."},
      {{34, 4, 0, 0},
       0,
       nm,
       CurveTail::Leaves,  // below 2s
       "Ψ schneidet die Achse einmal. Die Kurve verlässt die Achse bei r = 1.37 nm nach unten."},
      {{34, 3, 0, 0},
       0,
       nm,
       CurveTail::Leaves,  // above 2s
       "Ψ schneidet die Achse zweimal. Die Kurve verlässt die Achse bei r = 1.26 nm nach oben."},
      {{34, 4, 0, 0},
       1,
       nm,
       CurveTail::Leaves,  // below 2p
       "Ψ schneidet die Achse nicht. Die Kurve verlässt die Achse bei r = 1.25 nm nach oben."},
      {{34, 3, 0, 0},
       1,
       nm,
       CurveTail::Leaves,  // above 2p
       "Ψ schneidet die Achse einmal. Die Kurve verlässt die Achse bei r = 1.14 nm nach unten."},
      {{5, 43, 98, 12},
       4,
       bohr,
       CurveTail::Settles,  // 5g: the curve runs past the right edge
       "Ψ schneidet die Achse nicht. Die Kurve liegt ab r = 62.2 a₀ bis zum rechten Rand auf der Achse."},
      {{5, 0, 0, 0},
       0,
       bohr,
       CurveTail::Leaves,
       "Ψ schneidet die Achse 5-mal. Die Kurve verlässt die Achse bei r = 53.2 a₀ nach unten."},
      {{150, 0, 0, 0},
       4,
       bohr,
       CurveTail::Leaves,  // l > 0 starts on the axis at the nucleus
       "Ψ schneidet die Achse nicht. Die Kurve verlässt die Achse bei r = 2.4 a₀ nach oben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const Described run = Describe(c.sliders, c.l, c.unit);
    EXPECT_EQ(run.facts.Tail, c.tail);
    EXPECT_EQ(run.words, c.words);
  }
}

// Small curves that show the rules at their edges: the pen's width, a jump across the axis, a
// turn beyond the right edge, and nothing before the first run.
TEST(CurveDescriptionTest, ReadsTheRowsOfTheCurve) {
  const struct {
    const char* what;
    std::vector<std::int32_t> rows;
    CurveTail tail;
    std::int32_t column;
    int side;
  } cases[] = {
      {"a row beside the axis row is still on the line", {150, 199, 201, 199, 150}, CurveTail::Leaves, 3, -1},
      {"a jump across the axis leaves where it jumps", {150, 180, 230, 260}, CurveTail::Leaves, 1, 1},
      {"turns away two rows off the axis", {150, 190, 198, 190, 100}, CurveTail::TurnsAway, 2, -1},
      {"on the line to the end", {150, 190, 200, 201, 200}, CurveTail::Settles, 2, 0},
      {"never near the axis and never turning", {100, 90, 80}, CurveTail::Away, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WaveCurveColumns curve;
    solver::WaveShape shape;
    for (std::size_t x = 0; x < c.rows.size(); ++x) {
      curve.Y[x] = c.rows[x];
      shape.Add(static_cast<std::int32_t>(x), static_cast<rtl::Extended>(c.rows[x] - 200));
    }
    curve.LastColumn = static_cast<std::int32_t>(c.rows.size()) - 1;
    const WaveCurveFacts facts = ReadWaveCurve(curve, shape);
    EXPECT_EQ(facts.Tail, c.tail);
    EXPECT_EQ(facts.Column, c.column);
    EXPECT_EQ(facts.Side, c.side);
  }
  EXPECT_EQ(WaveCurveInWords(ReadWaveCurve(WaveCurveColumns{}, solver::WaveShape{}), {true, false}), "");
}

}  // namespace
}  // namespace plots
