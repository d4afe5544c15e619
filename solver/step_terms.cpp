#include "step_terms.h"

#include <array>

namespace solver {

using rtl::Extended;

namespace {

// One table of radius terms (CoulombTerm is a constant of the program) and one of centrifugal terms
// for each l and centrifugal mass a run uses: seven in all. A set of constants beyond them takes
// the table used longest ago.
RadiusTable radiusTable;
std::array<CentrifugalTable, 8> centrifugalTables;
std::array<unsigned, 8> centrifugalUses{};  // when each table was last taken, 0 for never
unsigned uses = 0;

RadiusTable& RadiusTableFor(Extended coulomb) {
  if (!rtl::SameBits(radiusTable.coulomb, coulomb)) {
    radiusTable.coulomb = coulomb;
    radiusTable.kept = 0;
  }
  return radiusTable;
}

CentrifugalTable& CentrifugalTableFor(Extended eightPiSquaredMass, Extended numerator) {
  std::size_t oldest = 0;
  for (std::size_t i = 0; i < centrifugalTables.size(); ++i) {
    CentrifugalTable& table = centrifugalTables[i];
    if (centrifugalUses[i] != 0 && rtl::SameBits(table.eightPiSquaredMass, eightPiSquaredMass) &&
        rtl::SameBits(table.numerator, numerator)) {
      centrifugalUses[i] = ++uses;
      return table;
    }
    if (centrifugalUses[i] < centrifugalUses[oldest]) oldest = i;
  }
  CentrifugalTable& table = centrifugalTables[oldest];
  table.eightPiSquaredMass = eightPiSquaredMass;
  table.numerator = numerator;
  table.kept = 0;
  centrifugalUses[oldest] = ++uses;
  return table;
}

}  // namespace

KeptStepTerms::KeptStepTerms(Extended coulomb, Extended eightPiSquaredMass, Extended centrifugalNumerator)
    : radius_(RadiusTableFor(coulomb)),
      centrifugal_(CentrifugalTableFor(eightPiSquaredMass, centrifugalNumerator)) {}

RadiusTerms KeptStepTerms::NewRadius(int step, Extended r) const {
  const RadiusTerms terms{MinusTwoOverRAt(r), radius_.coulomb / r, ColumnAt(r)};
  if (step == radius_.kept && step < kKeptSteps) radius_.steps[radius_.kept++] = terms;
  return terms;
}

Extended KeptStepTerms::NewCentrifugal(int step, Extended r) const {
  const Extended q = CentrifugalTermAt(centrifugal_.eightPiSquaredMass, centrifugal_.numerator, r);
  if (step == centrifugal_.kept && step < kKeptSteps) centrifugal_.steps[centrifugal_.kept++] = q;
  return q;
}

}  // namespace solver
