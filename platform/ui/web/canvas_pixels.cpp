#include "canvas_pixels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "dom_bridge.h"

namespace ui {

namespace {

// WebAssembly is little-endian: a canvas pixel read as one word is 0xAABBGGRR. Either way round
// red and blue change places, green stays, and the top byte becomes 0xFF.
std::uint32_t Swapped(std::uint32_t pixel) {
  return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

constexpr std::size_t kPiecePixels = 16384;  // 64 kB

}  // namespace

void HandToPage(const TPixels& picture) {
  static std::array<std::uint32_t, kPiecePixels> piece;
  vd_pixels_begin(picture.Width(), picture.Height());
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  const std::uint32_t* pixels = picture.Data();
  for (std::size_t first = 0; first < count; first += kPiecePixels) {
    const std::size_t size = std::min(kPiecePixels, count - first);
    for (std::size_t i = 0; i < size; ++i) piece[i] = Swapped(pixels[first + i]);
    vd_pixels_add(reinterpret_cast<const std::uint8_t*>(piece.data()), static_cast<int>(size));
  }
}

void ShowPicture(int handle, const TPixels& picture) {
  HandToPage(picture);
  vd_put_pixels(handle);
}

void TakeCanvasBytes(TPixels& picture) {
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  std::uint32_t* pixels = picture.Data();
  for (std::size_t i = 0; i < count; ++i) pixels[i] = Swapped(pixels[i]);
}

}  // namespace ui
