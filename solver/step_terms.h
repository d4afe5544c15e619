#pragma once

// The terms of the derivative step that depend on the radius alone: −(2 ÷ r), CoulombTerm ÷ r,
// the centrifugal term and the step's pixel column. Every run starts at the same radius and goes
// the same step outward, so step i of every run has the same radius, and these terms are the same
// at step i of every run with the same constants.
//
// The x87 unit computes them at every step (ComputedStepTerms): its divisions depend on the radius
// only, so they run beside the step's chain of dependent operations and cost nothing, where loading
// kept 80-bit values would cost time. The software extended type spends most of a step in its
// three divisions: there each term is computed once, by the same operations in the same order, and
// read by every later run (KeptStepTerms), which then divides no more.

#include <cstdint>
#include <type_traits>

#include "platform/rtl/extended.h"
#include "platform/rtl/round.h"
#include "radius_scale.h"

namespace solver {

// −(2 ÷ r), the 2 ÷ r rounded and then negated.
inline rtl::Extended MinusTwoOverRAt(rtl::Extended r) {
  const rtl::Extended a = 2 / r;
  return -a;
}
// numerator ÷ ((8π²·M × r) × r), each product rounded.
inline rtl::Extended CentrifugalTermAt(rtl::Extended eightPiSquaredMass, rtl::Extended numerator,
                                       rtl::Extended r) {
  rtl::Extended d = eightPiSquaredMass * r;
  d = d * r;
  return numerator / d;
}
inline std::int32_t ColumnAt(rtl::Extended r) { return rtl::RoundInt32(r * kColumnsPerMetre); }

// The terms of runs with one CoulombTerm, centrifugal factor 8π²·M and numerator (l + 1)·l·h·h, at
// the step `step` of radius `r`: computed at every step.
class ComputedStepTerms {
 public:
  ComputedStepTerms(rtl::Extended coulomb, rtl::Extended eightPiSquaredMass,
                    rtl::Extended centrifugalNumerator)
      : coulomb_(coulomb), eightPiSquaredMass_(eightPiSquaredMass), numerator_(centrifugalNumerator) {}

  rtl::Extended MinusTwoOverR(int /*step*/, rtl::Extended r) const { return MinusTwoOverRAt(r); }
  rtl::Extended CoulombOverR(int /*step*/, rtl::Extended r) const { return coulomb_ / r; }
  rtl::Extended Centrifugal(int /*step*/, rtl::Extended r) const {
    return CentrifugalTermAt(eightPiSquaredMass_, numerator_, r);
  }
  std::int32_t Column(int /*step*/, rtl::Extended r) const { return ColumnAt(r); }

 private:
  rtl::Extended coulomb_;
  rtl::Extended eightPiSquaredMass_;
  rtl::Extended numerator_;
};

// The derivative steps of the longest run there can be: the radius limit (5e-9 m, 50 000 steps
// from the start radius) ends every run within them. Steps beyond are computed, not kept.
inline constexpr int kKeptSteps = 50'016;

// What a step computes from its radius and CoulombTerm.
struct RadiusTerms {
  rtl::Extended minusTwoOverR;
  rtl::Extended coulombOverR;
  std::int32_t column;
};

// The radius terms of the steps for one CoulombTerm, kept as far as runs have gone.
struct RadiusTable {
  rtl::Extended coulomb = 0;
  int kept = 0;
  RadiusTerms steps[kKeptSteps];
};

// The centrifugal terms of the steps for one factor 8π²·M and numerator, kept as far as runs have
// gone.
struct CentrifugalTable {
  rtl::Extended eightPiSquaredMass = 0;
  rtl::Extended numerator = 0;
  int kept = 0;
  rtl::Extended steps[kKeptSteps];
};

// The same terms from tables that every run with these constants shares: a few sets of constants
// are kept at once, one for each l and centrifugal mass. Not for several threads: the solver runs
// on the window's thread.
class KeptStepTerms {
 public:
  KeptStepTerms(rtl::Extended coulomb, rtl::Extended eightPiSquaredMass, rtl::Extended centrifugalNumerator);

  rtl::Extended MinusTwoOverR(int step, rtl::Extended r) const { return RadiusAt(step, r).minusTwoOverR; }
  rtl::Extended CoulombOverR(int step, rtl::Extended r) const { return RadiusAt(step, r).coulombOverR; }
  rtl::Extended Centrifugal(int step, rtl::Extended r) const {
    return step < centrifugal_.kept ? centrifugal_.steps[step] : NewCentrifugal(step, r);
  }
  std::int32_t Column(int step, rtl::Extended r) const { return RadiusAt(step, r).column; }

  // How many steps are kept for these constants.
  int KeptRadiusSteps() const { return radius_.kept; }
  int KeptCentrifugalSteps() const { return centrifugal_.kept; }

 private:
  RadiusTerms RadiusAt(int step, rtl::Extended r) const {
    return step < radius_.kept ? radius_.steps[step] : NewRadius(step, r);
  }
  // A step not kept yet: computed, and kept when it is the next one.
  RadiusTerms NewRadius(int step, rtl::Extended r) const;
  rtl::Extended NewCentrifugal(int step, rtl::Extended r) const;

  RadiusTable& radius_;
  CentrifugalTable& centrifugal_;
};

// What this build's runs use.
using StepTerms = std::conditional_t<VELMORAT_SOFT_EXTENDED, KeptStepTerms, ComputedStepTerms>;

}  // namespace solver
