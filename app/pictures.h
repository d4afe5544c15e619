#pragma once

#include <QImage>

// The heading pictures of the two plots: white, a word in a sans-serif face followed by its
// formula in a serif face, in the colour of the curve.
QImage WaveHeadingPicture();     // 191×23, blue: "Wellenfunktion Ψ(r)"
QImage DensityHeadingPicture();  // 302×31, green: "Wahrscheinlichkeitsdichte (Ψ(r))²"
QImage RadialHeadingPicture();   // 454×32, red: "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²"

// The headings of the orbital view (436×31): black on white with a black line along the top row
// and the left column.
QImage OrbitalDensityHeadingPicture();  // "Wahrscheinlichkeitsdichte (Ψ(r))²", text from x 5 to 248
QImage OrbitalRadialHeadingPicture();  // "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²", to 430

// The glyphs of the two quantity buttons, black formulas on white.
QImage DensityGlyph();  // 66×28: (Ψ(r))²
QImage RadialGlyph();   // 159×30: P = 4·π·r²·(Ψ(r))²
