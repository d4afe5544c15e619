/*
 * Maps l to its scale factors and lets the buttons update the l kept in the state.
 */
#include "angular_momentum.h"

#include <algorithm>

namespace solver {

namespace {

constexpr std::array<ScaleSet, kAngularMomentumCount> kScaleSets{{
    {1e47, 2e30, 4e15},
    {1e44, 8e23, 4e12},
    {1e37, 5e16, 1e9},
    {1e29, 4e8, 1e5},
    {1e16, 2, 15},
}};

}  // namespace

// An l outside the table is clamped: 7 reads the row of 4.
ScaleSet ScaleSetFor(int l) { return kScaleSets[std::clamp(l, 0, kAngularMomentumCount - 1)]; }

ScaleSet SelectAngularMomentum(SolverState& state, const LButtonStates& selected) {
  for (int l = 0; l < kAngularMomentumCount; ++l) {
    // No early exit: if several are set, the highest l wins.
    if (selected[l]) state.AngularMomentumL = l;
  }
  return ScaleSetFor(state.AngularMomentumL);
}

}  // namespace solver
