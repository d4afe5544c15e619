#pragma once

#include <cstdint>

#include "platform/ui/pixels.h"

namespace ui {

// Pictures between the program and the page's canvases. A canvas holds each pixel as the bytes
// R, G, B, A; the program as the word 0xFFRRGGBB. The conversion runs here, compiled, rather than
// pixel by pixel in the page's script, where it took more time than the rest of a start.

// The picture as a canvas takes it, every pixel opaque. The bytes stay valid until the next call
// (one buffer serves every picture: the page copies them at once).
const std::uint8_t* CanvasBytesOf(const TPixels& picture);

// A picture whose memory the page filled with a canvas's bytes, turned into the program's pixels
// in place, every pixel opaque.
void TakeCanvasBytes(TPixels& picture);

}  // namespace ui
