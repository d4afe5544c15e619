// Everything the solver gives over the whole sweep of settings, as digests recorded from the x87
// unit: the software extended type and every processor must give them bit for bit.
#include <gtest/gtest.h>

#include <cstdio>

#include "digest.h"
#include "platform/rtl/float_to_str.h"
#include "solver_run.h"

namespace solver {
namespace {

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
  return text;
}

TEST(RecordedResultsTest, SolverRunsOfTheWholeSweep) {
  Digest runs;
  auto state = FreshState();
  for (const EnergySliders& sliders : SweepSettings()) {
    for (int l = 0; l < kAngularMomentumCount; ++l) {
      const SolverRun run = RunSolver(*state, sliders, l);
      runs.AddInteger(run.summary.loopSteps);
      runs.AddInteger(static_cast<std::int64_t>(run.summary.stop));
      for (const auto& [x, y] : run.sink.points) runs.AddInteger(std::int64_t{x} << 32 | static_cast<std::uint32_t>(y));
      runs.AddInteger(state->LastColumn);
      runs.AddInteger(state->RadialProbMax);
      for (int i = 0; i <= state->LastColumn; ++i) runs.AddInteger(std::int64_t{state->RadialProbColumns[i]} << 32 | static_cast<std::uint32_t>(state->DensityColumns[i]));
      for (const rtl::Extended value : {state->Energy, state->Psi, state->DPsi, state->D2Psi, state->Radius,
                                        state->RadialProbSample, state->DensitySample, state->CentrifugalMass}) {
        runs.AddExtended(value);
      }
    }
  }
  EXPECT_EQ(Hex(runs.Value()), "0xf4ce416b87953ac2");
}

TEST(RecordedResultsTest, EnergyTextsAndColumnLimits) {
  Digest texts;
  SolverState state;
  for (int s2 = 5; s2 <= 150; ++s2) {
    for (int fine = 0; fine <= 99; fine += 7) {
      texts.AddText(UpdateEnergy(state, {s2, fine, 99 - fine, fine / 2}, ','));
      texts.AddText(rtl::FloatToStrF(EnergyInElectronVolts(state.Energy), rtl::FloatFormat::ffFixed, 15, 2, ','));
      texts.AddExtended(state.Energy);
    }
    texts.AddInteger(static_cast<std::int64_t>(ColumnLimit(s2)));  // the last column a run may pass
  }
  EXPECT_EQ(Hex(texts.Value()), "0xf0cced2ea84040de");
}

}  // namespace
}  // namespace solver
