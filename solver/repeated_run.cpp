/*
 * Spares an integration when a run's inputs are bit for bit those of the run before. A new run
 * goes through a recorder that stores each curve point and passes it on to the caller's sink; the
 * summary and the written values are stored once the run is over. A repeat sends the stored points
 * to the sink, then copies the stored values into the caller's state. One run is held at a time,
 * so other inputs replace it.
 */
#include "repeated_run.h"

#include <algorithm>
#include <cstring>

namespace solver {

class RepeatedRun::Recorder final : public WaveCurveSink {
 public:
  Recorder(WaveCurveSink& next, RepeatedRun& run) : next_(next), run_(run) {}

  void CurveStart(std::int32_t x, std::int32_t y) override {
    Keep(x, y);
    next_.CurveStart(x, y);
  }
  void CurvePoint(std::int32_t x, std::int32_t y) override {
    Keep(x, y);
    next_.CurvePoint(x, y);
  }

 private:
  // A run passes at most one point per column and the first: more would mean another kind of run,
  // which is then not kept.
  void Keep(std::int32_t x, std::int32_t y) {
    if (run_.pointCount_ < static_cast<std::int32_t>(run_.points_.size())) {
      run_.points_[static_cast<std::size_t>(run_.pointCount_)] = {x, y};
    }
    // Counts points that found no slot too: with 3202 slots, a 3203rd point makes the count 3203,
    // by which Integrate sees that the recording is incomplete.
    ++run_.pointCount_;
  }

  WaveCurveSink& next_;
  RepeatedRun& run_;
};

RepeatedRun::Inputs RepeatedRun::InputsOf(const SolverState& state, const ScaleSet& scales,
                                          std::int32_t scrollBar2Position) {
  return {state.Energy, state.CoulombTerm, state.TwoMOverHbarSq, state.AngularMomentumL,
          scales,       scrollBar2Position};
}

bool RepeatedRun::Same(const Inputs& a, const Inputs& b) {
  // memcmp looks at the bytes of the scales, padding included; a difference in padding alone
  // merely leads to a new integration.
  return rtl::SameBits(a.energy, b.energy) && rtl::SameBits(a.coulomb, b.coulomb) &&
         rtl::SameBits(a.twoMOverHbarSq, b.twoMOverHbarSq) && a.l == b.l &&
         std::memcmp(&a.scales, &b.scales, sizeof a.scales) == 0 &&
         a.scrollBar2Position == b.scrollBar2Position;
}

void RepeatedRun::CopyWritten(const SolverState& from, SolverState& to) {
  to.RadialProbMax = from.RadialProbMax;
  to.CentrifugalMass = from.CentrifugalMass;
  to.Psi = from.Psi;
  to.DPsi = from.DPsi;
  to.D2Psi = from.D2Psi;
  to.Radius = from.Radius;
  to.Step = from.Step;
  to.RadialProbSample = from.RadialProbSample;
  to.DensitySample = from.DensitySample;
  to.LastColumn = from.LastColumn;
  // LastColumn is an index, hence the + 1: a LastColumn of 0 copies one element. Elements beyond
  // it keep what `to` held before.
  const auto columns = static_cast<std::size_t>(from.LastColumn) + 1;
  std::copy_n(from.RadialProbColumns.begin(), columns, to.RadialProbColumns.begin());
  std::copy_n(from.DensityColumns.begin(), columns, to.DensityColumns.begin());
}

RunSummary RepeatedRun::Integrate(SolverState& state, const ScaleSet& scales, WaveCurveSink& sink,
                                  std::int32_t scrollBar2Position) {
  const Inputs inputs = InputsOf(state, scales, scrollBar2Position);
  repeated_ = kept_ && Same(inputs, inputs_);
  if (!repeated_) {
    pointCount_ = 0;
    Recorder recorder(sink, *this);
    summary_ = IntegrateRadialEquation(state, scales, recorder, scrollBar2Position);
    inputs_ = inputs;
    kept_ = pointCount_ <= static_cast<std::int32_t>(points_.size()) && pointCount_ > 0;
    if (kept_) CopyWritten(state, written_);
    return summary_;
  }
  // The kind of call needs no record: the first point was the CurveStart, the later ones
  // CurvePoints. kept_ guarantees at least one point here.
  sink.CurveStart(points_[0].x, points_[0].y);
  for (std::int32_t i = 1; i < pointCount_; ++i) sink.CurvePoint(points_[i].x, points_[i].y);
  CopyWritten(written_, state);
  return summary_;
}

}  // namespace solver
