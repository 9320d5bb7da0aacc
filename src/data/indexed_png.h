// Indexed PNG pictures in the game's palette: read index by index (the file's own palette is
// ignored) and written with the game's palette, for the art tools.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace halfstep {

// A picture of palette indices, row by row.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const IndexedImage&) const = default;
};

// 256 entries of red, green and blue levels 0..63.
using PaletteLevels = std::array<std::uint8_t, 256 * 3>;

// Reads a palette (colour-mapped) PNG of any bit depth. Anything else (a true-colour or grey
// picture, a broken file) is a DataError naming `label`.
IndexedImage ReadIndexedPng(const std::string& label, std::span<const std::uint8_t> png);

// A palette PNG of the picture whose palette is `palette`, levels scaled to 0..255.
std::vector<std::uint8_t> WriteIndexedPng(const IndexedImage& image, const PaletteLevels& palette);

}  // namespace halfstep
