#pragma once

#include "platform/ui/pixels.h"

namespace ui {

// Pictures between the program and the page's canvases. A canvas holds each pixel as the bytes
// R, G, B, A; the program as the word 0xFFRRGGBB. The conversion runs here, compiled, rather than
// pixel by pixel in the page's script, where it took more time than the rest of a start.

// Hands the picture to the page (vd_pixels_begin, vd_pixels_add), every pixel opaque, for the
// bridge's next call that takes a picture. It goes in pieces through a small buffer: a converted
// copy of the whole picture would raise the module's memory by the largest picture's size.
void HandToPage(const TPixels& picture);

// The picture into the element's canvas (vd_put_pixels).
void ShowPicture(int handle, const TPixels& picture);

// A picture whose memory the page filled with a canvas's bytes, turned into the program's pixels
// in place, every pixel opaque.
void TakeCanvasBytes(TPixels& picture);

}  // namespace ui
