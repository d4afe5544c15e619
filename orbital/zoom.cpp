/*
 * Copies the checked button's factor into the state; with several checked, the last one wins.
 */
#include "zoom.h"

#include <cstddef>

namespace orbital {

void ApplyZoomSelection(solver::SolverState& state, const ZoomButtons& checked) {
  for (std::size_t i = 0; i < checked.size(); ++i) {
    if (checked[i]) state.ZoomFactor = kZoomFactors[i];
  }
}

}  // namespace orbital
