// The asterisk cursor menu that drives nearly every screen, and the lists it keeps up to date
// while it scrolls. The caller prints the entries; the menu only moves the cursor.
#pragma once

#include <string>

namespace halfstep {

class Game;

// What a menu keeps up to date besides its cursor.
enum MenuMode : int {
  kMenuPlain = 0,
  kMenuStock = 1,      // description of the store item under the cursor
  kMenuInventory = 2,  // inventory list and description
  kMenuSell = 3,       // inventory list with prices and description
  kMenuEquip1 = 4,     // equipment choice for members 1..3 (4, 5, 6 behave alike)
  kMenuEquip3 = 6,
  kMenuBattleItem = 7,   // items in battle, with the separator line
  kMenuBattleSpell = 8,  // spells of the acting member, with the separator line
  kMenuBattle = 9,       // battle commands and targets, with the separator line
};

// Returns the chosen row counted from the top row (1, 1 + step, ...) plus the scroll, or 0 when
// the player pressed S.
int CursorMenu(Game& g, int leftColumn, int topRow, int columnSpan, int rowSpan, int step, int mode,
               int colour);

// `count` inventory rows from slot first + 1, on rows rowBase + 1 onwards.
void InventoryList(Game& g, int first, int column, int rowBase, int count, int withPrice);
// count + 1 spell rows of a member from slot `first`.
void SpellList(Game& g, int member, int rowBase, int column, int first, int count);
// The last spell slot the member's spell list may scroll to.
int KnownSpellCount(const Game& g, int member);
// The two description lines of the store item (kind 1) or inventory item (kind 2) under the
// cursor at row `index`.
void ShowItemDescription(Game& g, int index, int topRow, int firstLineRow, int secondLineRow,
                         int kind);

// Upper-cases a one-character key for comparing with "A", "S", "W" or "C".
std::string UpperKey(const std::string& key);

}  // namespace halfstep
