#pragma once

#include <QImage>

#include "platform/ui/pixels.h"

namespace ui {

// Pictures between Qt and the program's own pixels; both are 0xFFRRGGBB row after row.

// A QImage over the pixels themselves, for Qt to paint on or from; valid while they keep their size.
QImage WrappedImage(TPixels& pixels);
// An independent copy, as Qt's clipboard, files and tests take it.
QImage ToQImage(const TPixels& pixels);
// The picture as opaque pixels (any transparency composed over black, as Qt's conversion does).
TPixels ToPixels(const QImage& image);

}  // namespace ui
