#pragma once

#include "platform/ui/pixels.h"

// The window's pictures as its controls show them. Each platform's build supplies them from where
// that platform keeps them: compiled in on the desktop (pictures.h), loaded by the page in the
// browser.
enum class WindowPicture {
  WaveHeading,            // Image1
  Equation,               // Image5
  DensityHeading,         // Image2
  RadialHeading,          // Image4
  OrbitalDensityHeading,  // Image6
  OrbitalRadialHeading,   // Image7
  DensityGlyph,           // SpeedButton1
  RadialGlyph,            // SpeedButton2
  InfoPage,               // Image3
  Icon,                   // the window's icon
};

ui::TPixels PictureOf(WindowPicture picture);

// The file of app/pictures/ each picture comes from (the icon's by the name the desktop's
// resources give it) and the size it has: the one table both platforms load from.
struct PictureFile {
  const char* name;
  int width;
  int height;
};
PictureFile FileOf(WindowPicture picture);
