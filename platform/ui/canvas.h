#pragma once

#include <functional>
#include <span>
#include <string>

#include "color.h"
#include "font.h"
#include "pixels.h"
#include "rect.h"

namespace ui {

enum class TPenMode {
  pmCopy,    // pixels under a line take the pen colour
  pmNotXor,  // pixels under a line become NOT(pixel XOR pen colour)
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Drawing on a picture with a pen, a brush and a font that persist between calls.
//
// Lines are rasterised here: exactly one pixel wide (or a square of Width
// pixels per pixel of that line), end point left out, so that a not-xor line drawn twice
// restores the picture. Everything outside the image is clipped.
class TCanvas {
 public:
  // Draws on `pixels`, which must outlive the canvas.
  explicit TCanvas(TPixels& pixels);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int x, int y);
  // Line from the current position to (x, y) without that end point; (x, y) becomes current.
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }

  // Text in the font colour on an opaque box of the brush colour, top-left corner at (x, y).
  // The current position stays where it was.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // One pixel; reading outside the image gives white, writing there does nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  // A run of pixels of row y from column x on, left to right (as SetPixel, in one change).
  void SetPixels(int x, int y, std::span<const TColor> colors);

  // Copies `source` as it stands (its sourceRect) into destRect of this canvas.
  void CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect);
  // The same from a picture (of an image control). Rectangles of different sizes stretch the
  // source, each destination pixel taking the source pixel its centre falls on.
  void CopyRect(const TRect& destRect, const TPixels& source, const TRect& sourceRect);
  // Paints the whole picture (of a bitmap, say) with its top-left corner at (x, y).
  void Draw(int x, int y, const TPixels& picture);

  // Called after every change of the pixels (a surface uses it to schedule its repaint).
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  void Changed() const;
  void StampLine(int x0, int y0, int x1, int y1);
  void CopyUnscaled(const TRect& destRect, const TPixels& source, const TRect& sourceRect);
  void CopyStretched(const TRect& destRect, const TPixels& source, const TRect& sourceRect);

  TPixels* image_;
  TPoint penPos_;
  std::function<void()> onChange_;
};

}  // namespace ui
