#pragma once

#include <QImage>
#include <span>

// The window's pictures, typeset by tools/make-pictures and compiled in as resources: the desktop's
// source of window_pictures.h.

// The heading pictures of the two plots: white, a word in a sans-serif face followed by its
// formula in a serif face, in the colour of the curve.
QImage WaveHeadingPicture();     // 191×23, blue: "Wellenfunktion Ψ(r)", ink from x 10 to 181
QImage DensityHeadingPicture();  // 302×31, green: "Wahrscheinlichkeitsdichte (Ψ(r))²"
QImage RadialHeadingPicture();   // 454×32, red: "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²"

// The radial equation (572×121) in a white box on the panel's grey, with two grey fields below
// it and arrows rising from them to the E and the first ℓ.
QImage EquationPicture();

// The headings of the orbital view (436×31, 256 colours): black on white with a black line
// along the top row and the left column.
QImage OrbitalDensityHeadingPicture();  // "Wahrscheinlichkeitsdichte (Ψ(r))²", text from x 5 to 248
QImage OrbitalRadialHeadingPicture();  // "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²", to 430

// The glyphs of the two quantity buttons (256 colours), black formulas on white.
QImage DensityGlyph();  // 66×28: (Ψ(r))²
QImage RadialGlyph();   // 159×30: P = 4·π·r²·(Ψ(r))²

// The explanatory page of the info view, 800×961, decoded from its JPEG; a white page when the
// JPEG data do not decode.
QImage InfoPagePicture();
QImage InfoPagePicture(std::span<const unsigned char> jpeg);

// The program's icon, 32×32 with 256 colours: Ψ(r) on a light blue-grey field.
QImage IconPicture();
