/*
 * Each 8 x 8 cell of the screen is packed into a 64-bit shape and looked up in a table built once
 * from the font. Both sides must pack alike, top row first and leftmost dot highest, or nothing
 * matches.
 */
#include "ui/screen_text.h"

#include <cstdint>
#include <unordered_map>

#include "ui/display.h"
#include "ui/font.h"

namespace halfstep {

namespace {

std::uint64_t GlyphBits(const Glyph& glyph) {
  std::uint64_t bits = 0;
  for (std::uint8_t row : glyph) bits = (bits << 8) | row;
  return bits;
}

// Shape -> character, printable ASCII first; a shape only other codes have reads as '~', since
// the dump is plain text.
const std::unordered_map<std::uint64_t, char>& ShapeTable() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, char> shapes;
    for (int code = 32; code <= 126; ++code)
      shapes.emplace(GlyphBits(FontGlyphs()[code]), static_cast<char>(code));
    // emplace keeps an entry that is already there, so this pass adds only shapes without a
    // printable code; among printable codes sharing a shape, the lowest wins.
    for (int code = 0; code < 256; ++code) shapes.emplace(GlyphBits(FontGlyphs()[code]), '~');
    return shapes;
  }();
  return table;
}

char CellCharacter(const Frame& frame, int row, int column) {
  std::uint64_t bits = 0;
  int colour = 0;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      int pixel = frame.pixels[(row * 8 + dy) * kScreenWidth + column * 8 + dx];
      bits = (bits << 1) | (pixel != 0 ? 1 : 0);
      if (pixel == 0) continue;
      if (colour != 0 && pixel != colour) return '~';
      colour = pixel;
    }
  }
  // Decided before the lookup, so an empty cell is a blank whatever the font draws for code 32.
  if (bits == 0) return ' ';
  auto found = ShapeTable().find(bits);
  return found == ShapeTable().end() ? '~' : found->second;
}

}  // namespace

std::string ScreenText(const Frame& frame) {
  std::string text;
  text.reserve(kTextRows * (kTextColumns + 1));
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) text += CellCharacter(frame, row, column);
    text += '\n';
  }
  return text;
}

}  // namespace halfstep
