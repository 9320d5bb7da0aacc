#include "ui/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halfstep {
namespace {

constexpr int kFirstPrintable = 33;
constexpr int kLastPrintable = 126;

// Draws a glyph the way font_8x8.inc does, so a failing comparison shows the shape.
std::vector<std::string> Drawing(const Glyph& glyph) {
  std::vector<std::string> rows;
  for (std::uint8_t bits : glyph) {
    std::string row;
    for (int dot = 7; dot >= 0; --dot) {
      row += ((bits >> dot) & 1) != 0 ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

bool IsBlank(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

bool IsBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

// A column of a glyph as eight bits, top row in bit 7.
std::uint8_t Column(const Glyph& glyph, int dot) {
  unsigned bits = 0;
  for (std::uint8_t row : glyph) {
    bits = (bits << 1) | ((row >> (7 - dot)) & 1U);
  }
  return static_cast<std::uint8_t>(bits);
}

TEST(Font, BlankCodesDrawEmptyCells) {
  const auto& glyphs = FontGlyphs();
  for (int code : {0, 32, 255}) {
    EXPECT_TRUE(IsBlank(glyphs[code])) << "code " << code;
  }
}

// The screen-text dump tells characters apart by their glyphs, so no two codes may share one;
// only the three blanks look alike.
TEST(Font, EveryOtherGlyphIsDrawnAndUnique) {
  const auto& glyphs = FontGlyphs();
  for (int code = 0; code < 256; ++code) {
    if (IsBlankCode(code)) {
      continue;
    }
    EXPECT_FALSE(IsBlank(glyphs[code])) << "code " << code;
    for (int other = code + 1; other < 256; ++other) {
      EXPECT_NE(glyphs[code], glyphs[other]) << "codes " << code << " and " << other;
    }
  }
}

TEST(Font, PrintableAsciiIsDistinctAndVisible) {
  const auto& glyphs = FontGlyphs();
  for (int code = kFirstPrintable; code <= kLastPrintable; ++code) {
    EXPECT_FALSE(IsBlank(glyphs[code])) << "'" << static_cast<char>(code) << "'";
    for (int other = code + 1; other <= kLastPrintable; ++other) {
      EXPECT_NE(glyphs[code], glyphs[other])
          << "'" << static_cast<char>(code) << "' and '" << static_cast<char>(other) << "'";
    }
  }
}

struct ShapeCase {
  char character;
  std::vector<std::string> rows;
};

// Asymmetric shapes pin both the row order (top first) and the dot order (bit 7 leftmost).
TEST(Font, KnownShapes) {
  const std::vector<ShapeCase> cases = {
      {'*',
       {"........", ".##..##.", "..####..", "########", "..####..", ".##..##.", "........",
        "........"}},
      {'A',
       {"..##....", ".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..",
        "........"}},
      {'_',
       {"........", "........", "........", "........", "........", "........", "........",
        "########"}},
  };
  for (const ShapeCase& shape : cases) {
    EXPECT_EQ(Drawing(FontGlyphs()[static_cast<unsigned char>(shape.character)]), shape.rows)
        << "'" << shape.character << "'";
  }
}

// Letters leave the rightmost column empty so neighbouring letters never touch, and only those
// with descenders reach the bottom row, which keeps lines of text apart.
TEST(Font, LettersKeepTheirMargins) {
  const auto& glyphs = FontGlyphs();
  const std::string descenders = "gjpqy";
  for (char first : {'A', 'a'}) {
    for (char letter = first; letter < first + 26; ++letter) {
      const Glyph& glyph = glyphs[static_cast<unsigned char>(letter)];
      EXPECT_EQ(Column(glyph, 7), 0) << "'" << letter << "'";
      const bool descends = descenders.find(letter) != std::string::npos;
      EXPECT_EQ(glyph[7] != 0, descends) << "'" << letter << "'";
    }
  }
}

// Box-drawing pieces (179..218) only join up if each edge carries nothing, a single line or a
// double line at the same place in every piece.
TEST(Font, BoxDrawingLinesMeetAtCellEdges) {
  constexpr std::array<std::uint8_t, 3> kVerticalEnds = {0x00, 0x18, 0x36};    // top, bottom rows
  constexpr std::array<std::uint8_t, 3> kHorizontalEnds = {0x00, 0x08, 0x28};  // left, right
  auto isOneOf = [](const auto& allowed, std::uint8_t edge) {
    return std::find(allowed.begin(), allowed.end(), edge) != allowed.end();
  };
  const auto& glyphs = FontGlyphs();
  for (int code = 179; code <= 218; ++code) {
    const Glyph& glyph = glyphs[code];
    EXPECT_TRUE(isOneOf(kVerticalEnds, glyph[0])) << "top of " << code;
    EXPECT_TRUE(isOneOf(kVerticalEnds, glyph[7])) << "bottom of " << code;
    EXPECT_TRUE(isOneOf(kHorizontalEnds, Column(glyph, 0))) << "left of " << code;
    EXPECT_TRUE(isOneOf(kHorizontalEnds, Column(glyph, 7))) << "right of " << code;
  }
}

}  // namespace
}  // namespace halfstep
