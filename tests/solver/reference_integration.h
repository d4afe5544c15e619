/*
 * Integrates the radial equation outwards from near the nucleus in fixed steps and hands one curve
 * point per pixel column to the sink. ReferenceIntegrate resets the working values, then
 * alternates a derivative step with sampling and the stop checks. The caller must have set the
 * constants, l and the energy in the state. The order of the operations is part of the result,
 * since the values are compared bit for bit.
 */
#pragma once

// The integration written step for step on the record's own fields, every sample computed at
// every step and the column limit at every check: the yardstick the solver's faster loop must
// match value for value.

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/rtl/math.h"
#include "platform/rtl/round.h"
#include "solver/centrifugal_mass.h"
#include "solver/constants.h"
#include "solver/radial_integration.h"

namespace solver {

// Computes the second derivative from the current values, then advances DPsi and after it Psi,
// which already uses the new DPsi; swapping the two would change the curve. One operation per
// statement fixes where rounding happens. Radius must not be 0, as it is a divisor.
inline void ReferenceDerivativeStep(SolverState& s) {
  using namespace constants;
  rtl::Extended a = 2 / s.Radius;
  a = -a;
  a = a * s.DPsi;
  rtl::Extended b = s.CoulombTerm / s.Radius;
  b = b + s.Energy;
  rtl::Extended d = EightPiSquared * s.CentrifugalMass;
  d = d * s.Radius;
  d = d * s.Radius;
  rtl::Extended n = (s.AngularMomentumL + 1) * s.AngularMomentumL;
  n = n * PlanckConstant;
  n = n * PlanckConstant;
  const rtl::Extended q = n / d;
  b = b - q;
  b = b * s.TwoMOverHbarSq;
  b = b * s.Psi;
  s.D2Psi = a - b;
  rtl::Extended p = s.D2Psi * s.Step;
  s.DPsi = p + s.DPsi;
  p = s.DPsi * s.Step;
  s.Psi = p + s.Psi;
}

// Rounds to a whole number and keeps the low 32 bits, so a value out of range wraps: 2^31 becomes
// -2^31.
inline std::int32_t ReferenceLow32(rtl::Extended x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(rtl::Round(x)));
}

inline void ReferenceIntegrate(SolverState& s, const ScaleSet& scales, WaveCurveSink& sink, int position) {
  s.RadialProbMax = 0;
  s.Radius = rtl::Extended{7e-14L};
  s.Step = rtl::Extended{1e-13L};
  s.Psi = 0;
  s.DPsi = 1;
  ApplyCentrifugalMassRule(s, position);
  ReferenceDerivativeStep(s);
  s.Radius = s.Radius + s.Step;
  // The start uses the factor 4e15 for every l. The first step gives DPsi = 1 - 2.857 = -1.857 and
  // Psi = -1.857e-13, so the row is -743 + 200 = -543. Psi is 0 before that step, so neither l nor
  // the energy has an effect yet.
  sink.CurveStart(1, ReferenceLow32(s.Psi * rtl::Extended{4e15L}) + 200);
  // The first radius in the loop, 1.7e-13 m, falls in column 0. With prev at 1 this counts as a
  // new column, so column 0 gets its point and samples.
  std::int32_t prev = 1, y = 1, col = 0;
  for (;;) {
    ReferenceDerivativeStep(s);
    s.RadialProbSample = constants::FourPi * s.Psi;
    s.RadialProbSample = s.RadialProbSample * s.Psi;
    s.RadialProbSample = s.RadialProbSample * s.Radius;
    s.RadialProbSample = s.RadialProbSample * s.Radius;
    s.RadialProbSample = s.RadialProbSample * static_cast<rtl::Extended>(scales.RadialProbScale);
    s.DensitySample = s.Psi * s.Psi;
    s.DensitySample = s.DensitySample * static_cast<rtl::Extended>(scales.DensityScale);
    col = ReferenceLow32(s.Radius * rtl::Extended{2.5e11L});
    if (col != prev) {
      y = ReferenceLow32(s.Psi * static_cast<rtl::Extended>(scales.CurveScale)) + 200;
      sink.CurvePoint(col, y);
      // Clamped before narrowing, unlike the density sample below, which keeps its low 32 bits.
      const long long sample = rtl::Round(s.RadialProbSample * 8);
      s.RadialProbColumns[col] = sample > std::numeric_limits<std::int32_t>::max()
                                     ? std::numeric_limits<std::int32_t>::max()
                                     : static_cast<std::int32_t>(sample);
      s.DensityColumns[col] = ReferenceLow32(s.DensitySample);
      if (s.RadialProbColumns[col] > s.RadialProbMax) s.RadialProbMax = s.RadialProbColumns[col];
    }
    // Radius moves on before the stop checks, so after the run it stands one step past the last
    // sample.
    s.Radius = s.Radius + s.Step;
    if (s.Radius > rtl::Extended{5e-9L}) break;
    // The row is the one last handed to the sink. Waiting until after column 50 keeps the steep
    // start, with rows such as -410, from ending the run.
    if (col > 50 && std::abs(y) > 400) break;
    rtl::Extended limit = rtl::Ln(position);
    limit = limit * rtl::Extended{-180.6L};
    limit = limit + rtl::Extended{1150.9L};
    if (col > limit) break;
    prev = col;
  }
  // The column that triggered the stop has already been stored, so LastColumn is inclusive.
  s.LastColumn = col;
}

}  // namespace solver
