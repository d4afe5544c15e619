#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ui {

// Inclusive pixel bounds that a rasterised line is clipped to.
struct PixelBounds {
  int left;
  int top;
  int right;
  int bottom;
};

// Visits the pixels of the 1-pixel line from (x0, y0) to (x1, y1) with the end point left out,
// calling plot(x, y) for those inside `bounds`, in order from the start.
//
// Each step along the major axis moves one pixel; the minor coordinate of step i is the start's
// plus i·d_minor/d_major rounded to nearest, halves away from the start. Every pixel is computed
// directly from i, so clipping costs nothing however far outside the line reaches.
template <class Plot>
void RasterizeLine(int x0, int y0, int x1, int y1, const PixelBounds& bounds, Plot&& plot) {
  __extension__ using Wide = __int128;  // products of two 32-bit spans need more than 64 bits
  const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
  const std::int64_t adx = std::llabs(dx);
  const std::int64_t ady = std::llabs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  if (adx == 0 && ady == 0) return;

  const bool xMajor = adx >= ady;
  const std::int64_t major = xMajor ? adx : ady;
  const std::int64_t minor = xMajor ? ady : adx;
  const std::int64_t start = xMajor ? x0 : y0;
  const int step = xMajor ? sx : sy;
  const int minorStep = xMajor ? sy : sx;
  const std::int64_t low = xMajor ? bounds.left : bounds.top;
  const std::int64_t high = xMajor ? bounds.right : bounds.bottom;

  // Steps i in [0, major) whose major coordinate start + step·i lies within [low, high].
  std::int64_t first = step > 0 ? low - start : start - high;
  std::int64_t last = step > 0 ? high - start : start - low;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, major - 1);
  for (std::int64_t i = first; i <= last; ++i) {
    const auto offset = static_cast<std::int64_t>((Wide{2} * i * minor + major) / (Wide{2} * major));
    const std::int64_t a = start + step * i;
    const std::int64_t b = (xMajor ? y0 : x0) + minorStep * offset;
    const std::int64_t x = xMajor ? a : b;
    const std::int64_t y = xMajor ? b : a;
    if (x >= bounds.left && x <= bounds.right && y >= bounds.top && y <= bounds.bottom) {
      plot(static_cast<int>(x), static_cast<int>(y));
    }
  }
}

}  // namespace ui
