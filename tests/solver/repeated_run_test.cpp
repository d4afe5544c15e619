#include "solver/repeated_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "solver_run.h"

namespace solver {
namespace {

struct Outcome {
  RecordingSink sink;
  RunSummary summary;
  bool repeated = false;
};

// The energy and l of `sliders` and `l` set as the window sets them, then the run through `runs`.
Outcome RunThrough(RepeatedRun& runs, SolverState& state, const EnergySliders& sliders, int l) {
  LButtonStates buttons{};
  buttons[l] = true;
  const ScaleSet scales = SelectAngularMomentum(state, buttons);
  UpdateEnergy(state, sliders, '.');
  Outcome outcome;
  outcome.summary = runs.Integrate(state, scales, outcome.sink, sliders.ScrollBar2);
  outcome.repeated = runs.Repeated();
  return outcome;
}

// What a run leaves for its readers, as a plain integration on a fresh record leaves it.
void ExpectTheRunOf(const Outcome& outcome, const SolverState& state, const EnergySliders& sliders, int l) {
  auto fresh = FreshState();
  const SolverRun run = RunSolver(*fresh, sliders, l);
  EXPECT_EQ(outcome.sink.points, run.sink.points);
  EXPECT_EQ(outcome.summary.loopSteps, run.summary.loopSteps);
  EXPECT_EQ(outcome.summary.stop, run.summary.stop);
  EXPECT_EQ(outcome.summary.shape.Crossings(), run.summary.shape.Crossings());
  EXPECT_EQ(outcome.summary.shape.LastTurnColumn(), run.summary.shape.LastTurnColumn());
  EXPECT_EQ(state.LastColumn, fresh->LastColumn);
  EXPECT_EQ(state.RadialProbMax, fresh->RadialProbMax);
  const auto columns = fresh->LastColumn + 1;
  EXPECT_TRUE(std::equal(state.RadialProbColumns.begin(), state.RadialProbColumns.begin() + columns,
                         fresh->RadialProbColumns.begin()));
  EXPECT_TRUE(std::equal(state.DensityColumns.begin(), state.DensityColumns.begin() + columns,
                         fresh->DensityColumns.begin()));
  for (auto field : {&SolverState::Psi, &SolverState::DPsi, &SolverState::D2Psi, &SolverState::Radius,
                     &SolverState::Step, &SolverState::RadialProbSample, &SolverState::DensitySample,
                     &SolverState::CentrifugalMass, &SolverState::Energy}) {
    EXPECT_TRUE(rtl::SameBits(state.*field, (*fresh).*field));
  }
}

// The run a coarse slider's reset chain repeats is handed out again, the same in every call of the
// curve and every value of the record, even where the record was written over in between.
TEST(RepeatedRunTest, TheSameInputsGiveTheLastRunAgain) {
  RepeatedRun runs;
  auto state = FreshState();
  for (const auto& [sliders, l] : {std::pair{EnergySliders{5, 0, 0, 0}, 4},
                                   {EnergySliders{136, 10, 98, 41}, 0},
                                   {EnergySliders{11, 0, 0, 0}, 1}}) {
    SCOPED_TRACE(testing::Message() << "slider 2 at " << sliders.ScrollBar2 << ", l " << l);
    const Outcome first = RunThrough(runs, *state, sliders, l);
    EXPECT_FALSE(first.repeated);
    ExpectTheRunOf(first, *state, sliders, l);
    for (int i = 0; i <= state->LastColumn; ++i) state->RadialProbColumns[i] = state->DensityColumns[i] = -1;
    state->Psi = state->DPsi = state->Radius = 0;
    state->LastColumn = 0;
    const Outcome again = RunThrough(runs, *state, sliders, l);
    EXPECT_TRUE(again.repeated);
    ExpectTheRunOf(again, *state, sliders, l);
  }
}

// Any input of the run that differs from the last run's makes it integrate anew.
TEST(RepeatedRunTest, AnyOtherInputIntegratesAnew) {
  const EnergySliders kept{15, 11, 0, 0};
  struct Change {
    const char* name;
    EnergySliders sliders;
    int l;
    std::function<void(SolverState&)> alter;  // after the energy is set, before the run
  };
  const Change changes[] = {
      {"the finest slider", {15, 11, 0, 1}, 2, nullptr},
      {"the coarse slider", {16, 11, 0, 0}, 2, nullptr},
      {"l", kept, 3, nullptr},
      {"the energy by one unit in the last place", kept, 2,
       [](SolverState& s) { s.Energy = s.Energy * rtl::Extended{1.0000000000000000001L}; }},
      {"the Coulomb term", kept, 2, [](SolverState& s) { s.CoulombTerm = s.CoulombTerm * 2; }},
      {"2m/ħ²", kept, 2, [](SolverState& s) { s.TwoMOverHbarSq = s.TwoMOverHbarSq * 2; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    RepeatedRun runs;
    auto state = FreshState();
    RunThrough(runs, *state, kept, 2);
    LButtonStates buttons{};
    buttons[change.l] = true;
    const ScaleSet scales = SelectAngularMomentum(*state, buttons);
    UpdateEnergy(*state, change.sliders, '.');
    if (change.alter) {
      const SolverState before = *state;
      change.alter(*state);
      ASSERT_FALSE(rtl::SameBits(state->Energy, before.Energy) &&
                   rtl::SameBits(state->CoulombTerm, before.CoulombTerm) &&
                   rtl::SameBits(state->TwoMOverHbarSq, before.TwoMOverHbarSq));
    }
    RecordingSink sink;
    runs.Integrate(*state, scales, sink, change.sliders.ScrollBar2);
    EXPECT_FALSE(runs.Repeated());
    auto reference = FreshState();
    SelectAngularMomentum(*reference, buttons);
    UpdateEnergy(*reference, change.sliders, '.');
    if (change.alter) change.alter(*reference);
    RecordingSink referenceSink;
    IntegrateRadialEquation(*reference, scales, referenceSink, change.sliders.ScrollBar2);
    EXPECT_EQ(sink.points, referenceSink.points);
    EXPECT_EQ(state->LastColumn, reference->LastColumn);
  }
}

}  // namespace
}  // namespace solver
