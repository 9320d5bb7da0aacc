#include "ui/font.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace halfstep {

namespace {

constexpr std::size_t kGlyphCount = 256;
constexpr std::size_t kRowsPerGlyph = 8;
constexpr std::size_t kDotsPerRow = 8;

// A glyph drawn with too few rows leaves null rows behind, which IsWellFormed rejects; one drawn
// with too many rows does not compile.
struct GlyphDrawing {
  const char* rows[kRowsPerGlyph];
};

constexpr GlyphDrawing kDrawings[] = {
#include "ui/font_8x8.inc"
};

static_assert(std::size(kDrawings) == kGlyphCount, "the font must draw every code 0..255");

constexpr bool IsWellFormed(const char* row) {
  if (row == nullptr || std::string_view(row).size() != kDotsPerRow) {
    return false;
  }
  for (char dot : std::string_view(row)) {
    if (dot != '.' && dot != '#') {
      return false;
    }
  }
  return true;
}

constexpr bool IsWellFormed(const GlyphDrawing& drawing) {
  for (const char* row : drawing.rows) {
    if (!IsWellFormed(row)) {
      return false;
    }
  }
  return true;
}

// Returns kGlyphCount when every drawing is sound. Kept in a named constant so that the compiler's
// report of a failed check shows the first bad code.
constexpr std::size_t FirstMalformedCode() {
  for (std::size_t code = 0; code < kGlyphCount; ++code) {
    if (!IsWellFormed(kDrawings[code])) {
      return code;
    }
  }
  return kGlyphCount;
}

constexpr std::size_t kFirstMalformedCode = FirstMalformedCode();
static_assert(kFirstMalformedCode == kGlyphCount,
              "every glyph needs 8 rows of exactly 8 dots, each '.' or '#'");

constexpr std::uint8_t PackRow(std::string_view row) {
  unsigned bits = 0;
  for (char dot : row) {
    bits = (bits << 1) | (dot == '#' ? 1U : 0U);
  }
  return static_cast<std::uint8_t>(bits);
}

constexpr std::array<Glyph, kGlyphCount> PackFont() {
  std::array<Glyph, kGlyphCount> glyphs{};
  for (std::size_t code = 0; code < kGlyphCount; ++code) {
    for (std::size_t row = 0; row < kRowsPerGlyph; ++row) {
      glyphs[code][row] = PackRow(kDrawings[code].rows[row]);
    }
  }
  return glyphs;
}

constexpr std::array<Glyph, kGlyphCount> kGlyphs = PackFont();

}  // namespace

const std::array<Glyph, 256>& FontGlyphs() { return kGlyphs; }

}  // namespace halfstep
