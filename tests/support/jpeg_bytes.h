#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// The real info page as JPEG bytes, and damaged copies of it, for the decoding tests.

using Bytes = std::vector<unsigned char>;

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline Bytes InfoPageJpeg() { return ReadBytes(VELMORAT_INFO_PAGE_JPEG); }

// Where the marker 0xFF `code` starts (the first one), or the size when there is none.
inline std::size_t MarkerOffset(const Bytes& jpeg, unsigned char code) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
  }
  return jpeg.size();
}

inline Bytes Cut(const Bytes& jpeg, std::size_t length) { return Bytes(jpeg.begin(), jpeg.begin() + length); }

// `count` bytes from `offset` on, each with all bits flipped.
inline Bytes Flipped(Bytes jpeg, std::size_t offset, std::size_t count = 1) {
  for (std::size_t i = offset; i < offset + count && i < jpeg.size(); ++i) jpeg[i] ^= 0xFF;
  return jpeg;
}

inline std::span<const unsigned char> View(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

struct DamagedJpeg {
  const char* name;
  Bytes bytes;
};

// The info page damaged in the ways a file or a transfer can damage it: cut short, bytes flipped
// in the markers, tables and compressed data, or no JPEG at all.
inline std::vector<DamagedJpeg> DamagedInfoPages() {
  const Bytes page = InfoPageJpeg();
  const std::size_t frame = MarkerOffset(page, 0xC0);
  const std::size_t huffman = MarkerOffset(page, 0xC4);
  const std::size_t scan = MarkerOffset(page, 0xDA);
  return {
      {"empty", {}},
      {"only the start marker", Cut(page, 2)},
      {"cut inside the frame header", Cut(page, frame + 6)},
      {"cut before the scan", Cut(page, scan)},
      {"cut in the middle", Cut(page, page.size() / 2)},
      {"end marker missing", Cut(page, page.size() - 2)},
      {"start marker flipped", Flipped(page, 0)},
      {"frame marker flipped", Flipped(page, frame + 1)},
      {"size flipped to 64735 x 64574", Flipped(page, frame + 5, 4)},
      {"Huffman code counts flipped", Flipped(page, huffman + 5, 16)},
      {"compressed data flipped", Flipped(page, (scan + page.size()) / 2, 64)},
      {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}},
      {"text", {'V', 'e', 'l', 'm', 'o', 'r', 'a', 't', '\n'}},
  };
}
