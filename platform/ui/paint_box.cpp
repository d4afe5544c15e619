// What a paint surface does on every platform: its picture, background and the pictures lying on
// it. Showing the picture is the platform's (Repaint).
#include "paint_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ui {

// Repaints at once, over whatever was drawn into the picture before.
void TPaintBox::SetBackground(const TShape& shape) {
  background_ = shape;
  hasBackground_ = true;
  PaintBackground();
}

// Keeps only the address, so the image must stay alive as long as the surface paints. The list's
// order is the painting order: where two overlap, the later one covers the earlier.
void TPaintBox::AddPictureOnTop(TImage& image) {
  image.LieOnSurface();
  picturesOnTop_.push_back(&image);
  PaintBackground();
}

void TPaintBox::SetParentColor(TColor color) {
  parentColor_ = color;
  PaintBackground();
}

void TPaintBox::SetSurfaceFont(const TFont& font) {
  surfaceFont_ = font;
  canvas_.Font = font;
}

// Drawing through Canvas() may change its font and brush, so both are set back from the stored
// values here.
void TPaintBox::Refresh() {
  PaintBackground();
  canvas_.Font = surfaceFont_;
  canvas_.Brush.Color = parentColor_;
}

// Without a background the shape is the empty rect at 0, so the band below it covers the whole
// picture and the other three fill nothing. With one, a shape at 8 under a surface at 10 starts at
// -2, and FillRect clips it.
void TPaintBox::PaintBackground() {
  // The parent shows wherever the shape does not reach; each pixel is filled once.
  const TRect shape = hasBackground_ ? TRect{background_.Bounds.Left - Left(), background_.Bounds.Top - Top(),
                                             background_.Bounds.Right - Left(), background_.Bounds.Bottom - Top()}
                                     : TRect{};
  const TRect inside{shape.Left + 1, shape.Top + 1, shape.Right - 1, shape.Bottom - 1};
  FillRect({0, 0, picture_.Width(), shape.Top}, parentColor_);
  FillRect({0, shape.Bottom, picture_.Width(), picture_.Height()}, parentColor_);
  FillRect({0, shape.Top, shape.Left, shape.Bottom}, parentColor_);
  FillRect({shape.Right, shape.Top, picture_.Width(), shape.Bottom}, parentColor_);
  if (hasBackground_) {
    FillRect(inside, background_.BrushColor);
    // The 1-pixel border along the shape's outermost rows and columns.
    FillRect({shape.Left, shape.Top, shape.Right, shape.Top + 1}, background_.PenColor);
    FillRect({shape.Left, shape.Bottom - 1, shape.Right, shape.Bottom}, background_.PenColor);
    FillRect({shape.Left, shape.Top, shape.Left + 1, shape.Bottom}, background_.PenColor);
    FillRect({shape.Right - 1, shape.Top, shape.Right, shape.Bottom}, background_.PenColor);
  }
  for (const TImage* image : picturesOnTop_) {
    if (!image->Visible()) continue;
    // Unscaled from its top-left corner, clipped to its control.
    const TRect place = PlaceOf(*image);
    const TPixels& picture = image->Picture();
    // A picture 40 wide in a control 32 wide gives 32 columns; a smaller one leaves the background
    // showing beside it.
    const int width = std::min(place.Width(), picture.Width());
    const int height = std::min(place.Height(), picture.Height());
    canvas_.CopyRect({place.Left, place.Top, place.Left + width, place.Top + height}, picture, {0, 0, width, height});
  }
  Repaint();
}

// The first row filled pixel by pixel, every further row a copy of it: the C library's copy keeps
// its speed wherever the compiler's fill loop happens to lie in the program.
void TPaintBox::FillRect(const TRect& rect, TColor color) {
  const std::uint32_t pixel = ToPixel(color);
  const int left = std::max(0, rect.Left);
  const int right = std::min(picture_.Width(), rect.Right);
  const int top = std::max(0, rect.Top);
  const int bottom = std::min(picture_.Height(), rect.Bottom);
  if (left >= right || top >= bottom) return;
  const std::uint32_t* first = picture_.Row(top) + left;
  std::fill_n(picture_.Row(top) + left, right - left, pixel);
  for (int y = top + 1; y < bottom; ++y) {
    std::memcpy(picture_.Row(y) + left, first, static_cast<std::size_t>(right - left) * sizeof(pixel));
  }
}

TRect TPaintBox::PlaceOf(const TImage& image) const {
  return {image.Left() - Left(), image.Top() - Top(), image.Left() - Left() + image.Width(),
          image.Top() - Top() + image.Height()};
}

// Tests the whole control, even where its picture is smaller. Right and bottom edges lie outside:
// a control at 20, 30 wide, covers x from 20 to 49.
bool TPaintBox::OverPicture(int x, int y) const {
  for (const TImage* image : picturesOnTop_) {
    const TRect place = PlaceOf(*image);
    if (image->Visible() && x >= place.Left && x < place.Right && y >= place.Top && y < place.Bottom) return true;
  }
  return false;
}

}  // namespace ui
