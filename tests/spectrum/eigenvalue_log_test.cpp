// The eigenvalues a student brackets by hand: the curve's nodes and tail from the solver's own
// samples, at every one of the 15 states the sliders reach.
#include "spectrum/eigenvalue_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver_run.h"

namespace spectrum {
namespace {

// Every state (n, l) with the two finest slider settings around its eigenvalue, as the program's
// integration places it (in 10⁻⁷ eV below zero): the run at `below` turns away from the axis, the
// run at `above`, 10⁻⁷ eV higher, crosses it once more in its tail.
struct Eigenvalue {
  int n;
  int l;
  std::int32_t below;
};

constexpr Eigenvalue kEigenvalues[] = {
    {1, 0, 136109843}, {2, 0, 34036958}, {2, 1, 34036961}, {3, 0, 15125758}, {3, 1, 15125759},
    {3, 2, 15125569},  {4, 0, 8506609},  {4, 1, 8504668},  {4, 2, 8503899},  {4, 3, 8503640},
    {5, 0, 5402298},   {5, 1, 5408842},  {5, 2, 5420570},  {5, 3, 5432316},  {5, 4, 5439812},
};
static_assert(std::size(kEigenvalues) == kStatesInRange);

solver::EnergySliders SlidersOf(std::int32_t depth) {
  return {depth / 1000000, depth / 10000 % 100, depth / 100 % 100, depth % 100};
}

// One run as the window makes it: the shape of its curve.
solver::WaveShape ShapeAt(solver::SolverState& state, std::int32_t depth, int l) {
  return RunSolver(state, SlidersOf(depth), l).summary.shape;
}

// The depth rounded to a multiple of `step` away from the eigenvalue: down for the run below
// (deeper), up for the run above.
std::int32_t Deeper(std::int32_t depth, std::int32_t step) { return (depth + step - 1) / step * step; }
std::int32_t Shallower(std::int32_t depth, std::int32_t step) { return depth / step * step; }

TEST(WaveShapeTest, CrossingsTurnsAndTheTailOfSmallCurves) {
  struct Case {
    const char* what;
    std::vector<double> psi;  // one sample per column
    int crossings;
    int nodes;
    bool tail;
    int endSign;
  };
  const Case cases[] = {
      {"runs away below the axis without crossing", {-5, -3, -2, -3, -8}, 0, 0, false, -1},
      {"crosses in its tail and runs away", {-5, -3, -1, 2, 6}, 1, 0, true, 1},
      {"a node, a lobe, then turns away", {-5, -1, 3, 5, 2, 1, 2, 9}, 1, 1, false, 1},
      {"a node, a lobe, then crosses in its tail", {-5, -1, 3, 5, 2, -1, -7}, 2, 1, true, -1},
      {"settles onto the axis after a lobe", {-5, -1, 3, 5, 2, 1, 0.5}, 1, 1, false, 1},
      {"samples on the axis count on neither side", {-2, 0, 0, -1, 0, 3}, 1, 0, true, 1},
      {"nothing but the axis", {0, 0, 0}, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    solver::WaveShape shape;
    for (std::size_t i = 0; i < c.psi.size(); ++i) shape.Add(static_cast<std::int32_t>(i), c.psi[i]);
    EXPECT_EQ(shape.Crossings(), c.crossings) << c.what;
    EXPECT_EQ(shape.Nodes(), c.nodes) << c.what;
    EXPECT_EQ(shape.TailCrossed(), c.tail) << c.what;
    EXPECT_EQ(shape.EndSign(), c.endSign) << c.what;
  }
}

TEST(WaveShapeTest, NodesAndTailFromTheSolversSamplesAtEveryEigenvalue) {
  auto state = FreshState();
  for (const Eigenvalue& e : kEigenvalues) {
    SCOPED_TRACE(testing::Message() << "n = " << e.n << ", l = " << e.l);
    const solver::WaveShape below = ShapeAt(*state, e.below, e.l);
    const solver::WaveShape above = ShapeAt(*state, e.below - 1, e.l);
    EXPECT_EQ(below.Crossings(), e.n - e.l - 1);
    EXPECT_FALSE(below.TailCrossed());
    EXPECT_EQ(below.Nodes(), e.n - e.l - 1);
    EXPECT_EQ(above.Crossings(), e.n - e.l);
    EXPECT_TRUE(above.TailCrossed());
    EXPECT_EQ(above.Nodes(), e.n - e.l - 1);
    EXPECT_EQ(below.EndSign(), -above.EndSign());
  }
}

TEST(EigenvalueLogTest, RunsOnBothSidesBracketEveryStateNarrowingWithTheSteps) {
  auto state = FreshState();
  for (const Eigenvalue& e : kEigenvalues) {
    SCOPED_TRACE(testing::Message() << "n = " << e.n << ", l = " << e.l);
    EigenvalueLog log;
    std::int32_t lastWidth = 0;
    // The coarse slider's steps of 0,1 eV, then steps of 0,001 eV, then the finest, 10⁻⁷ eV.
    for (const std::int32_t step : {1000000, 10000, 1}) {
      const std::int32_t deeper = Deeper(e.below, step);
      const std::int32_t shallower = Shallower(e.below - 1, step);
      // The first run below brackets nothing yet; later ones narrow the bracket from below.
      EXPECT_EQ(log.Note(e.l, -deeper, ShapeAt(*state, deeper, e.l)), step != 1000000);
      EXPECT_TRUE(log.Note(e.l, -shallower, ShapeAt(*state, shallower, e.l)));
      const auto bracket = log.BracketOf(e.n, e.l);
      ASSERT_TRUE(bracket.has_value());
      EXPECT_EQ(*bracket, (LevelBracket{e.n, e.l, -deeper, -shallower}));
      EXPECT_EQ(log.Found(), 1);
      if (lastWidth != 0) {
        EXPECT_LT(bracket->Upper - bracket->Lower, lastWidth);
      }
      lastWidth = bracket->Upper - bracket->Lower;
    }
    EXPECT_EQ(lastWidth, 1);
  }
}

TEST(EigenvalueLogTest, AllFifteenStatesMakeAFullLog) {
  auto state = FreshState();
  EigenvalueLog log;
  for (const Eigenvalue& e : kEigenvalues) {
    log.Note(e.l, -(e.below - 1), ShapeAt(*state, e.below - 1, e.l));
    log.Note(e.l, -e.below, ShapeAt(*state, e.below, e.l));
  }
  ASSERT_EQ(log.Found(), kStatesInRange);
  // n first, then l.
  for (std::size_t i = 1; i < log.Brackets().size(); ++i) {
    const LevelBracket& a = log.Brackets()[i - 1];
    const LevelBracket& b = log.Brackets()[i];
    EXPECT_TRUE(a.N < b.N || (a.N == b.N && a.L < b.L));
  }
}

TEST(EigenvalueLogTest, RunsOfOtherNodesOrOtherLBracketNothing) {
  auto state = FreshState();
  struct Pair {
    const char* what;
    std::int32_t firstDepth;
    int firstL;
    std::int32_t secondDepth;
    int secondL;
  };
  const Pair pairs[] = {
      // −14 eV lies below 1s; −3,3 eV lies above 2s, past 1s and its node: the sides differ, the n too.
      {"1s below, 2s above", 140000000, 0, 33000000, 0},
      // Below 2s with l = 0, above 2p with l = 1.
      {"another l", 35000000, 0, 33000000, 1},
      // Two runs below the same state bracket nothing.
      {"one side only", 140000000, 0, 137000000, 0},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.what);
    EigenvalueLog log;
    EXPECT_FALSE(log.Note(pair.firstL, -pair.firstDepth, ShapeAt(*state, pair.firstDepth, pair.firstL)));
    EXPECT_FALSE(log.Note(pair.secondL, -pair.secondDepth, ShapeAt(*state, pair.secondDepth, pair.secondL)));
    EXPECT_EQ(log.Found(), 0);
  }
}

TEST(EigenvalueLogTest, OnlyANarrowerBracketReplacesTheOneBefore) {
  auto state = FreshState();
  EigenvalueLog log;
  log.Note(0, -136110000, ShapeAt(*state, 136110000, 0));
  log.Note(0, -136100000, ShapeAt(*state, 136100000, 0));
  // A run farther away changes nothing.
  EXPECT_FALSE(log.Note(0, -137000000, ShapeAt(*state, 137000000, 0)));
  EXPECT_EQ(log.BracketOf(1, 0), (LevelBracket{1, 0, -136110000, -136100000}));
  // One nearer on either side narrows it.
  EXPECT_TRUE(log.Note(0, -136109900, ShapeAt(*state, 136109900, 0)));
  EXPECT_EQ(log.BracketOf(1, 0), (LevelBracket{1, 0, -136109900, -136100000}));
}

TEST(EigenvalueLogTest, ARestoredLogNarrowsFromItsBrackets) {
  auto state = FreshState();
  EigenvalueLog log;
  log.Restore({{2, 0, -35000000, -34000000}, {1, 0, -137000000, -136000000}});
  EXPECT_EQ(log.Brackets().front().N, 1);  // kept in order
  EXPECT_FALSE(log.Note(0, -136000000, ShapeAt(*state, 136000000, 0)));
  EXPECT_TRUE(log.Note(0, -136500000, ShapeAt(*state, 136500000, 0)));
  // −13,65 eV lies below the eigenvalue: the lower end moves up.
  EXPECT_EQ(log.BracketOf(1, 0), (LevelBracket{1, 0, -136500000, -136000000}));
  log.Clear();
  EXPECT_EQ(log.Found(), 0);
}

TEST(EigenvalueLogTest, DecimalsBothEndsShare) {
  const struct {
    LevelBracket bracket;
    int decimals;
  } cases[] = {
      {{1, 0, -136109843, -136109842}, 6},
      {{1, 0, -137000000, -136000000}, 0},
      {{1, 0, -136200000, -136100000}, 1},
      {{2, 0, -34040000, -34030000}, 2},
      {{2, 0, -34000001, -34000000}, 6},
      {{2, 0, -34000000, -33999999}, 0},  // −3,4000000 and −3,3999999 share no decimal
      {{5, 0, -5500000, -5400000}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalsFixed(c.bracket), c.decimals) << c.bracket.Lower;
}

TEST(EigenvalueLogTest, EnergyOfTheSlidersIsTheirDigits) {
  EXPECT_EQ(EnergyOfSliders(136, 10, 98, 41), -136109841);
  EXPECT_EQ(EnergyOfSliders(5, 0, 0, 0), -5000000);
  EXPECT_EQ(EnergyOfSliders(150, 99, 99, 99), -150999999);
}

}  // namespace
}  // namespace spectrum
