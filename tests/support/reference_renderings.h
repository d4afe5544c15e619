#pragma once

#include <cstdint>

#include "solver/energy.h"

// Two solver runs per l, near eigenstates and far from them, whose renderings at every zoom and
// with both quantities the tests compare between processors.
struct ReferenceRendering {
  solver::EnergySliders sliders;
  std::int32_t l;
};

inline constexpr ReferenceRendering kReferenceRenderings[] = {
    {{136, 10, 98, 41}, 0}, {{34, 1, 47, 0}, 0}, {{34, 1, 47, 0}, 1}, {{15, 11, 3, 0}, 1},
    {{15, 11, 3, 0}, 2},    {{8, 50, 0, 0}, 2},  {{8, 50, 0, 0}, 3},  {{5, 44, 0, 0}, 3},
    {{5, 44, 0, 0}, 4},     {{5, 0, 0, 0}, 4},
};
