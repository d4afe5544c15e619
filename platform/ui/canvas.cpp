/*
 * Draws lines, text, pixels and copied rectangles into a picture the canvas only points to,
 * clipping to its bounds. LineTo starts where MoveTo or the previous LineTo left the position, so
 * a chain of calls draws a connected path. The private helpers only write pixels; the public calls
 * that use them run the change callback once afterwards, so one call reports one change however
 * many pixels it touched.
 */
#include "canvas.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas_text.h"
#include "line_raster.h"

namespace ui {

namespace {

std::uint32_t* PixelAt(TPixels& image, int x, int y) { return image.Row(y) + x; }

// Applying it twice with the same pen gives an opaque pixel back: with red (0xFFFF0000), white
// turns red and then white again. The OR keeps the alpha byte opaque.
std::uint32_t NotXor(std::uint32_t pixel, std::uint32_t pen) { return ~(pixel ^ pen) | 0xFF000000u; }

}  // namespace

TCanvas::TCanvas(TPixels& pixels) : image_(&pixels) {}

void TCanvas::Changed() const {
  if (onChange_) onChange_();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  StampLine(penPos_.X, penPos_.Y, x, y);
  penPos_ = {x, y};
  Changed();
}

// A pen of width w paints, for every pixel of the 1-pixel line, the w×w square that reaches
// w/2 pixels left of and above it.
void TCanvas::StampLine(int x0, int y0, int x1, int y1) {
  const int width = image_->Width();
  const int height = image_->Height();
  if (width == 0 || height == 0) return;
  const int w = std::max(1, Pen.Width);
  // For w = 4 the reach is 2, so a square covers x − 2 to x + 1, and line pixels from −1 to width
  // + 1 can still touch the picture.
  const int reach = w / 2;
  const std::uint32_t pen = ToPixel(Pen.Color);
  const bool notXor = Pen.Mode == TPenMode::pmNotXor;
  // Line pixels whose square can touch the image.
  const PixelBounds bounds{-(w - 1 - reach), -(w - 1 - reach), width - 1 + reach, height - 1 + reach};

  // With w = 1 the bounds are exactly the picture, so these writes have no clipping of their own
  // and rely on RasterizeLine staying inside the bounds.
  if (w == 1) {
    RasterizeLine(x0, y0, x1, y1, bounds, [&](int x, int y) {
      std::uint32_t* p = PixelAt(*image_, x, y);
      *p = notXor ? NotXor(*p, pen) : pen;
    });
    return;
  }

  // Clips the square to the picture before calling paint, so both callers below can index pixels
  // directly.
  auto square = [&](int x, int y, auto&& paint) {
    const int left = std::max(0, x - reach);
    const int right = std::min(width - 1, x - reach + w - 1);
    const int top = std::max(0, y - reach);
    const int bottom = std::min(height - 1, y - reach + w - 1);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) paint(column, row);
    }
  };
  // Plain painting may hit a pixel several times with the same result, so it needs no record of
  // what is covered.
  if (!notXor) {
    RasterizeLine(x0, y0, x1, y1, bounds,
                  [&](int x, int y) { square(x, y, [&](int c, int r) { *PixelAt(*image_, c, r) = pen; }); });
    return;
  }
  // Overlapping squares must invert each pixel once: collect the covered pixels first.
  std::vector<bool> covered(static_cast<std::size_t>(width) * height, false);
  RasterizeLine(x0, y0, x1, y1, bounds, [&](int x, int y) {
    square(x, y, [&](int c, int r) { covered[static_cast<std::size_t>(r) * width + c] = true; });
  });
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (covered[static_cast<std::size_t>(row) * width + column]) {
        std::uint32_t* p = PixelAt(*image_, column, row);
        *p = NotXor(*p, pen);
      }
    }
  }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  DrawCanvasText(*image_, x, y, Font, Brush.Color, text);
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const { return CanvasTextWidth(Font, text); }

int TCanvas::TextHeight(const std::string&) const { return CanvasTextHeight(Font); }

TColor TCanvas::Pixel(int x, int y) const {
  if (!image_->Contains(x, y)) return clWhite;
  return FromPixel(image_->At(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (!image_->Contains(x, y)) return;
  image_->Row(y)[x] = ToPixel(color);
  Changed();
}

void TCanvas::SetPixels(int x, int y, std::span<const TColor> colors) {
  if (y < 0 || y >= image_->Height()) return;
  const int first = std::max(x, 0);
  // The end is computed in 64 bits so that a large x does not overflow int. With x = −2 and five
  // colours, columns 0 to 2 take colors[2] to colors[4].
  const int last = std::min<long long>(static_cast<long long>(x) + colors.size(), image_->Width());
  std::uint32_t* row = image_->Row(y);
  for (int column = first; column < last; ++column) row[column] = ToPixel(colors[column - x]);
  Changed();
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
  CopyRect(destRect, *source.image_, sourceRect);
}

void TCanvas::CopyRect(const TRect& destRect, const TPixels& source, const TRect& sourceRect) {
  if (destRect.Width() <= 0 || destRect.Height() <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0) return;
  // Equal sizes take the row copy; the stretching path works out a source position for each pixel.
  if (destRect.Width() == sourceRect.Width() && destRect.Height() == sourceRect.Height()) {
    CopyUnscaled(destRect, source, sourceRect);
  } else {
    CopyStretched(destRect, source, sourceRect);
  }
  Changed();
}

// Row by row, only where both the source and this picture have the pixel.
void TCanvas::CopyUnscaled(const TRect& destRect, const TPixels& source, const TRect& sourceRect) {
  const int dx = destRect.Left - sourceRect.Left;
  const int dy = destRect.Top - sourceRect.Top;
  // The limits are in source coordinates, and −dx drops columns that would land left of this
  // picture: with a source Left of 0 and a destination Left of −3, dx is −3 and copying starts at
  // source column 3.
  const int left = std::max({sourceRect.Left, 0, -dx});
  const int right = std::min({sourceRect.Right, source.Width(), image_->Width() - dx});
  const int top = std::max({sourceRect.Top, 0, -dy});
  const int bottom = std::min({sourceRect.Bottom, source.Height(), image_->Height() - dy});
  if (left >= right || top >= bottom) return;
  const auto count = static_cast<std::size_t>(right - left);
  // Within one picture, rows copied downwards are taken from the bottom up.
  const bool upwards = &source == image_ && dy > 0;
  for (int i = 0; i < bottom - top; ++i) {
    const int y = upwards ? bottom - 1 - i : top + i;
    // Source and destination overlap within a row when a picture is copied sideways onto itself,
    // which memmove allows and memcpy does not.
    std::memmove(image_->Row(y + dy) + left + dx, source.Row(y) + left, count * sizeof(std::uint32_t));
  }
}

// Each destination pixel takes the source pixel its centre falls on.
void TCanvas::CopyStretched(const TRect& destRect, const TPixels& source, const TRect& sourceRect) {
  const int width = destRect.Width();
  const int height = destRect.Height();
  // Read from a copy when the source is this very picture.
  std::optional<TPixels> own;
  if (&source == image_) own = source;
  const TPixels& copy = own ? *own : source;
  for (int row = 0; row < height; ++row) {
    const int y = destRect.Top + row;
    // The centre of a destination row is row + ½, doubled here to stay in integers. Two source
    // rows stretched to four give 0, 0, 1, 1; four shrunk to two give 1 and 3.
    const long long sy = sourceRect.Top + (static_cast<long long>(2 * row + 1) * sourceRect.Height()) / (2LL * height);
    // Skipping pixels singly leaves both rectangles whole; trimming them first would change the
    // scale and shift the sampled positions.
    if (y < 0 || y >= image_->Height() || sy < 0 || sy >= copy.Height()) continue;
    for (int column = 0; column < width; ++column) {
      const int x = destRect.Left + column;
      const long long sx =
          sourceRect.Left + (static_cast<long long>(2 * column + 1) * sourceRect.Width()) / (2LL * width);
      if (x < 0 || x >= image_->Width() || sx < 0 || sx >= copy.Width()) continue;
      image_->Row(y)[x] = copy.At(static_cast<int>(sx), static_cast<int>(sy));
    }
  }
}

// Both rectangles have the picture's size, so this is never stretched, and an empty picture
// returns early without reporting a change.
void TCanvas::Draw(int x, int y, const TPixels& picture) {
  CopyRect({x, y, x + picture.Width(), y + picture.Height()}, picture, {0, 0, picture.Width(), picture.Height()});
}

}  // namespace ui
