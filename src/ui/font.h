// The game's 8 x 8 font, one glyph per character code 0..255.
#pragma once

#include <array>
#include <cstdint>

namespace halfstep {

// Eight rows, top first; bit 7 of a row is its leftmost dot.
using Glyph = std::array<std::uint8_t, 8>;

const std::array<Glyph, 256>& FontGlyphs();

}  // namespace halfstep
