#include "radial_integration.h"

#include <cstdlib>
#include <limits>

#include "centrifugal_mass.h"
#include "constants.h"
#include "platform/rtl/math.h"
#include "platform/rtl/round.h"
#include "step_terms.h"

namespace solver {

using rtl::Extended;

namespace {

constexpr Extended kStartRadius = 7e-14L;           // m
constexpr Extended kStep = 1e-13L;                  // m, 0.025 pixel columns
constexpr Extended kFirstPointFactor = 4e15L;       // Ψ of the first step → y, for every l
constexpr Extended kSampleFactor = 8;               // radial probability sample → stored element
constexpr std::int32_t kCurveOffset = 200;          // y of the axis line
constexpr Extended kRadiusLimit = 5e-9L;            // m
constexpr std::int32_t kCurveLimit = 400;           // |y| beyond which the curve is cut …
constexpr std::int32_t kCurveLimitFromColumn = 50;  // … tested only right of this column
constexpr Extended kColumnLimitSlope = -180.6L;
constexpr Extended kColumnLimitOffset = 1150.9L;

// The integration's working values, kept in locals during a run and written back at its end.
struct Working {
  Extended psi;
  Extended dPsi;
  Extended d2Psi;
};

// Constant inputs of the derivative step for one run.
struct Equation {
  Extended coulomb;
  Extended energy;
  Extended eightPiSquaredMass;    // EightPiSquared × CentrifugalMass, rounded once
  Extended centrifugalNumerator;  // (l + 1)·l × h × h, rounded after each product
  Extended twoMOverHbarSq;
};

// One semi-implicit Euler step, step number `step` at radius r, every operation rounded in this
// order: the derivative is advanced first and the new derivative advances Ψ. The terms of the
// radius come from `terms`: −(2 ÷ r), CoulombTerm ÷ r and n ÷ ((8π²·M × r) × r). Everything it calls
// is inlined into the loop: the software extended type's operations are calls elsewhere, and here
// each value stays in registers instead of passing through memory (a third of a run's time in
// WebAssembly).
[[gnu::flatten, gnu::always_inline]] inline void DerivativeStep(Working& w, const Equation& eq,
                                                                const StepTerms& terms, int step,
                                                                Extended r) {
  Extended a = terms.MinusTwoOverR(step, r);
  a = a * w.dPsi;
  Extended b = terms.CoulombOverR(step, r);
  b = b + eq.energy;
  b = b - terms.Centrifugal(step, r);
  b = b * eq.twoMOverHbarSq;
  b = b * w.psi;
  w.d2Psi = a - b;
  Extended product = w.d2Psi * kStep;
  w.dPsi = product + w.dPsi;
  product = w.dPsi * kStep;
  w.psi = product + w.psi;
}

Equation EquationOf(const SolverState& state) {
  const Extended n = static_cast<Extended>((state.AngularMomentumL + 1) * state.AngularMomentumL);
  Extended numerator = n * constants::PlanckConstant;
  numerator = numerator * constants::PlanckConstant;
  return {state.CoulombTerm, state.Energy, constants::EightPiSquared * state.CentrifugalMass, numerator,
          state.TwoMOverHbarSq};
}

// The scaled samples of one step: 4π·Ψ²·r² and Ψ², each product rounded in this order.
struct Samples {
  Extended radialProb;
  Extended density;
};

inline Samples SamplesOf(Extended psi, Extended r, Extended radialProbScale, Extended densityScale) {
  Extended radialProb = constants::FourPi * psi;
  radialProb = radialProb * psi;
  radialProb = radialProb * r;
  radialProb = radialProb * r;
  radialProb = radialProb * radialProbScale;
  Extended density = psi * psi;
  density = density * densityScale;
  return {radialProb, density};
}

// Round(x) into an element whose readers expect 0 … INT32_MAX: values beyond it saturate.
std::int32_t RoundSaturated(Extended x) {
  const std::int64_t rounded = rtl::Round(x);
  return rounded > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : rtl::LowInt32(rounded);
}

}  // namespace

Extended ColumnLimit(std::int32_t scrollBar2Position) {
  Extended limit = rtl::Ln(scrollBar2Position);
  limit = limit * kColumnLimitSlope;
  return limit + kColumnLimitOffset;
}

RunSummary IntegrateRadialEquation(SolverState& state, const ScaleSet& scales, WaveCurveSink& sink,
                                   std::int32_t scrollBar2Position) {
  state.RadialProbMax = 0;
  Extended radius = kStartRadius;
  state.Step = kStep;
  Working w{0, 1, 0};
  ApplyCentrifugalMassRule(state, scrollBar2Position);
  const Equation eq = EquationOf(state);
  const Extended radialProbScale = scales.RadialProbScale;
  const Extended densityScale = scales.DensityScale;
  const Extended curveScale = scales.CurveScale;
  // The same at every check of the run, so computed once.
  const Extended columnLimit = ColumnLimit(scrollBar2Position);

  const StepTerms terms(eq.coulomb, eq.eightPiSquaredMass, eq.centrifugalNumerator);
  int step = 0;
  DerivativeStep(w, eq, terms, step, radius);
  radius = radius + kStep;
  sink.CurveStart(1, rtl::LowInt32(rtl::Round(w.psi * kFirstPointFactor) + kCurveOffset));

  RunSummary summary;
  std::int32_t prev = 1;
  std::int32_t y = 1;
  std::int32_t col = 0;
  Extended stepRadius = radius;
  for (;;) {
    ++summary.loopSteps;
    stepRadius = radius;
    ++step;
    DerivativeStep(w, eq, terms, step, stepRadius);
    // Every index stays within 0 … 1250: the radius limit ends the run first.
    col = terms.Column(step, stepRadius);
    if (col != prev) {
      // The samples are only kept at the first step of a column, so only computed there.
      const Samples samples = SamplesOf(w.psi, stepRadius, radialProbScale, densityScale);
      y = rtl::LowInt32(rtl::Round(w.psi * curveScale) + kCurveOffset);
      sink.CurvePoint(col, y);
      summary.shape.Add(col, w.psi);
      const std::int32_t radialProb = RoundSaturated(samples.radialProb * kSampleFactor);
      state.RadialProbColumns[col] = radialProb;
      state.DensityColumns[col] = rtl::RoundInt32(samples.density);
      if (radialProb > state.RadialProbMax) state.RadialProbMax = radialProb;
    }
    radius = radius + kStep;
    if (radius > kRadiusLimit) {
      summary.stop = StopReason::RadiusLimit;
      break;
    }
    if (col > kCurveLimitFromColumn && std::abs(static_cast<std::int64_t>(y)) > kCurveLimit) {
      summary.stop = StopReason::CurveLimit;
      break;
    }
    if (static_cast<Extended>(col) > columnLimit) {
      summary.stop = StopReason::ColumnLimit;
      break;
    }
    prev = col;
  }
  state.LastColumn = col;

  // The working values as the last step left them.
  const Samples last = SamplesOf(w.psi, stepRadius, radialProbScale, densityScale);
  state.Psi = w.psi;
  state.DPsi = w.dPsi;
  state.D2Psi = w.d2Psi;
  state.Radius = radius;
  state.RadialProbSample = last.radialProb;
  state.DensitySample = last.density;
  return summary;
}

}  // namespace solver
