#pragma once

#include <vector>

#include "eigenvalue_log.h"
#include "platform/ui/canvas.h"

namespace spectrum {

// The picture's size: the size of the plots, on the same white, bordered background.
inline constexpr int kPictureWidth = 840;
inline constexpr int kPictureHeight = 310;

// Draws the term scheme on a cleared plot surface (white inside a black border, the window's bold
// font): on the left an energy axis in eV, scaled by the logarithm of the binding energy so that
// every n has room, a column for each l with the student's levels (a line, or a bracket wider
// than two pixels as a band between the energies of its two runs), Bohr's levels dashed across
// every column and the lines between the levels (Δl = ±1); on the right the spectrum from 90 to
// 1900 nm, again logarithmic, with the visible part in colour: the measured lines above, the
// student's below. Text stays within the printable ASCII characters, which every edition draws
// alike. Every position is computed with the program's own arithmetic, so the picture is the same
// on every processor.
void DrawTermScheme(ui::TCanvas& canvas, const std::vector<LevelBracket>& brackets, char decimalSeparator);

// The colour of light of this wavelength in nm: the rainbow from 380 to 750 nm, light grey outside.
ui::TColor LightColour(int nanometres);

}  // namespace spectrum
