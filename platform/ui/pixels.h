#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

// An opaque picture of 0xFFRRGGBB pixels, row after row, without gaps. Plain memory, so the
// rasteriser, the text strike and every platform's painting can share it.
class TPixels {
 public:
  TPixels() = default;
  TPixels(int width, int height, std::uint32_t fill = 0xFFFFFFFFu)
      : width_(width > 0 && height > 0 ? width : 0),
        height_(width > 0 && height > 0 ? height : 0),
        data_(static_cast<std::size_t>(width_) * height_, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint32_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return data_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  const std::uint32_t* Data() const { return data_.data(); }
  std::uint32_t* Data() { return data_.data(); }

  void Fill(std::uint32_t pixel) { std::fill(data_.begin(), data_.end(), pixel); }

  friend bool operator==(const TPixels&, const TPixels&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> data_;
};

}  // namespace ui
