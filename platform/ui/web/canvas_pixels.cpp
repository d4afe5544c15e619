#include "canvas_pixels.h"

#include <cstddef>
#include <vector>

namespace ui {

namespace {

// WebAssembly is little-endian: a canvas pixel read as one word is 0xAABBGGRR. Either way round
// red and blue change places, green stays, and the top byte becomes 0xFF.
std::uint32_t Swapped(std::uint32_t pixel) {
  return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

}  // namespace

const std::uint8_t* CanvasBytesOf(const TPixels& picture) {
  static std::vector<std::uint32_t> words;
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  if (words.size() < count) words.resize(count);
  const std::uint32_t* pixels = picture.Data();
  for (std::size_t i = 0; i < count; ++i) words[i] = Swapped(pixels[i]);
  return reinterpret_cast<const std::uint8_t*>(words.data());
}

void TakeCanvasBytes(TPixels& picture) {
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  std::uint32_t* pixels = picture.Data();
  for (std::size_t i = 0; i < count; ++i) pixels[i] = Swapped(pixels[i]);
}

}  // namespace ui
