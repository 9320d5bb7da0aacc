// Image blocks: a width x 8 word, a height word, then the pixel rows, one palette index a byte.
// Every image the game draws has this form, in memory and in its image files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace halfstep {

inline constexpr std::size_t kImageHeaderSize = 4;

struct Image {
  std::vector<std::uint8_t> bytes;  // header and pixels

  std::span<const std::uint8_t> Block() const { return bytes; }
};

// The header's width and height; a header that claims more pixels than the block holds is
// drawn only as far as the block goes.
inline int ImageWidth(std::span<const std::uint8_t> block) {
  return block.size() < 2 ? 0 : (block[0] | (block[1] << 8)) / 8;
}
inline int ImageHeight(std::span<const std::uint8_t> block) {
  return block.size() < 4 ? 0 : (block[2] | (block[3] << 8));
}

// Builds a block from a width, a height and row-by-row pixels (used by tools and tests).
std::vector<std::uint8_t> MakeImageBlock(int width, int height,
                                         std::span<const std::uint8_t> pixels);

}  // namespace halfstep
