// The screen as the player sees it: the text grid read back off the frame, where a menu's
// cursor stands, and whether the map of the current area is what is showing.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

namespace halfstep {

class Game;

// The keys the player presses besides the arrows: A accepts (and closes every message), S
// backs out, W opens the party menu.
inline const std::string kA = "a";
inline const std::string kS = "s";
inline const std::string kW = "w";

// The key that moves a menu's cursor from row `at` towards row `want`, or A once there.
std::string CursorKey(int at, int want);

class Screen {
 public:
  explicit Screen(const Frame& frame);

  // Row r (1..25) of the text grid, 40 characters.
  std::string_view Row(int r) const;
  // Whether `text` stands at (r, c) (rows and columns from 1).
  bool Has(int r, int c, std::string_view text) const;
  // Whether `text` stands anywhere on row r.
  bool RowHas(int r, std::string_view text) const;
  // The row (top..bottom) at which the cursor '*' stands in column c, or 0 when none does.
  int CursorRow(int c, int top, int bottom) const;
  // The row (top..bottom) on which an item's or spell's name stands from column c, or 0.
  int RowOfName(int top, int bottom, int c, const std::string& name) const;
  int Pixel(int x, int y) const { return frame_.pixels[y * kScreenWidth + x]; }

 private:
  // Read off the frame when first asked for: walking needs no text at all.
  const std::string& Text() const;

  const Frame& frame_;
  mutable std::string text_;  // 25 lines of 40 characters and a line feed
};

// How many cells of the current area's map show exactly their tile.
int MatchingMapCells(const Game& g, const Frame& frame);
// The map is on the screen: nearly every cell shows its tile (the walker, the objects and the
// text box cover a few).
bool MapShowing(const Game& g, const Frame& frame);
// The black text box of conversations and chests is open over the map.
bool TextBoxOpen(const Screen& screen);

}  // namespace halfstep
