#pragma once

#include <QImage>

// The heading pictures of the two plots: white, a word in a sans-serif face followed by its
// formula in a serif face, in the colour of the curve.
QImage WaveHeadingPicture();     // 191×23, blue: "Wellenfunktion Ψ(r)"
QImage DensityHeadingPicture();  // 302×31, green: "Wahrscheinlichkeitsdichte (Ψ(r))²"
QImage RadialHeadingPicture();   // 454×32, red: "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²"
