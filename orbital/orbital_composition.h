#pragma once

#include "orbital_info_text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/paint_box.h"
#include "solver/radius_scale.h"
#include "solver/solver_state.h"

namespace orbital {

// Which overlays the check boxes and unit buttons of the orbital panel ask for.
struct OrbitalOverlays {
  bool Axis1 = true;     // CheckBox1
  bool Axis2 = false;    // CheckBox2
  bool InfoText = true;  // CheckBox3
  solver::RadiusUnitChoice Unit{true, false};
  bool LabelFirstTick = false;  // RadioButton5 or RadioButton6 checked
};

// The orbital surface, the last rendering and the image that keeps the composed view.
struct OrbitalView {
  ui::TPaintBox& PaintBox1;
  const ui::TBitmap& OrbitalRenderImage;
  ui::TBitmap& OrbitalViewImage;
};

// The visible orbital view: the last rendering, the chosen overlays and a black frame round the
// outermost pixels; kept in OrbitalViewImage. Never renders again.
void ComposeOrbitalView(const solver::SolverState& state, const OrbitalOverlays& overlays,
                        const OrbitalHeadings& headings, OrbitalView& view);

}  // namespace orbital
