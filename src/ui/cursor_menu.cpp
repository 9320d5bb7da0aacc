/*
 * The menu loop waits for a key, wipes the asterisk, moves it or scrolls the list under it, and
 * draws it again until A or S ends the loop. The mode decides which list is redrawn, whether a
 * description follows the cursor and whether the separator line is kept up. Scroll and cursor row
 * together name the entry, both for the description and for the result. The list and description
 * routines set their own text colours, so the loop puts the menu's colour back after them.
 */
#include "ui/cursor_menu.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/data_error.h"
#include "data/rounding.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

constexpr const char* kDescriptionFile = "gamedata/item.dsc";
constexpr std::size_t kDescriptionWidth = 32;

bool Scrolls(int mode) { return mode >= kMenuInventory && mode <= kMenuBattleSpell; }
bool HasSeparator(int mode) { return mode >= kMenuBattleItem && mode <= kMenuBattle; }

int ScrollLimit(const Game& g, int mode, int rowSpan) {
  if (mode >= kMenuInventory && mode <= kMenuBattleItem) return 72 - rowSpan;
  // The spell list shows four rows, so five known spells allow a scroll of 2. With three or fewer
  // the limit is 0 or below and the list stays put.
  if (mode == kMenuBattleSpell) return KnownSpellCount(g, g.BattleActor) - 3;
  return 0;
}

void RedrawList(Game& g, int mode, int scroll) {
  switch (mode) {
    case kMenuInventory:
      InventoryList(g, scroll, 19, 4, 16, 0);
      break;
    case kMenuSell:
      InventoryList(g, scroll, 7, 6, 8, 1);
      break;
    case kMenuBattleItem:
      InventoryList(g, scroll, 10, 16, 4, 0);
      break;
    case kMenuBattleSpell:
      SpellList(g, g.BattleActor, 17, 11, scroll, 3);
      break;
    default:
      InventoryList(g, scroll, 14, 9, 8, 0);
      break;  // the equipment modes
  }
}

void Describe(Game& g, int mode, int index, int topRow) {
  if (mode == kMenuStock) ShowItemDescription(g, index, topRow, 16, 17, 1);
  if (mode >= kMenuInventory && mode <= kMenuEquip3)
    ShowItemDescription(g, index, topRow, 21, 22, 2);
}

// A description line; a record the file does not hold shows as blanks.
std::string DescriptionLine(const Game& g, long record) {
  if (record < 1) return std::string(kDescriptionWidth, ' ');
  try {
    auto bytes = g.data.ReadRecord(kDescriptionFile, kDescriptionWidth, record);
    return std::string(bytes.begin(), bytes.end());
  } catch (const DataError&) {
    g.data.ReadAll(kDescriptionFile);  // a missing file is still an error
    return std::string(kDescriptionWidth, ' ');
  }
}

int Inventory(const std::array<std::int16_t, kInventorySlots>& field, int slot) {
  // A slot outside the array reads as 0, so a list may run past the end of the inventory.
  return slot >= 0 && slot < kInventorySlots ? field[slot] : 0;
}

}  // namespace

std::string UpperKey(const std::string& key) {
  std::string upper = key;
  // Longer key names pass through unchanged. The cast matters because toupper is undefined for a
  // negative char.
  if (upper.size() == 1)
    upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
  return upper;
}

int CursorMenu(Game& g, int leftColumn, int topRow, int columnSpan, int rowSpan, int step, int mode,
               int colour) {
  Display& d = g.display;
  int limit = ScrollLimit(g, mode, rowSpan);
  int scroll = 0, column = leftColumn, row = topRow;
  d.SetTextColour(colour);
  // Wipes asterisks left in the first column by an earlier menu. A step of 0 would loop here for
  // ever, hence the minimum of 1.
  for (int y = topRow; y <= topRow + rowSpan; y += std::max(step, 1)) d.PrintAt(y, leftColumn, " ");
  if (HasSeparator(mode)) DrawSeparatorLine(g);
  d.PrintAt(row, column, "*");
  Describe(g, mode, row, topRow);
  d.SetTextColour(colour);

  std::string key;
  for (;;) {
    g.BattleOutcome = 0;
    do key = d.PollKey();
    while (key.empty());
    d.PrintAt(row, column, " ");
    if (key == kKeyUp) {
      // The list scrolls only when the cursor is already on the edge row; otherwise the cursor
      // itself moves. With top row 9 and span 7, down on row 16 raises the scroll and leaves the
      // cursor on 16.
      if (Scrolls(mode) && row == topRow && scroll > 0) {
        --scroll;
        RedrawList(g, mode, scroll);
      } else if (row > topRow) {
        row -= step;
      }
    } else if (key == kKeyDown) {
      if (Scrolls(mode) && row == topRow + rowSpan && scroll < limit) {
        ++scroll;
        RedrawList(g, mode, scroll);
      } else if (row < topRow + rowSpan) {
        row += step;
      }
    } else if (key == kKeyLeft) {
      if (column > leftColumn) column -= step;
    } else if (key == kKeyRight) {
      if (column < leftColumn + columnSpan) column += step;
    }
    // Runs after the move, so the text belongs to the new entry. Adding the scroll to the row lets
    // ShowItemDescription find the slot by taking off the top row alone.
    Describe(g, mode, scroll + row, topRow);
    d.SetTextColour(colour);
    d.PrintAt(row, column, "*");
    if (HasSeparator(mode)) DrawSeparatorLine(g);
    std::string upper = UpperKey(key);
    if (upper == "A" || upper == "S") break;
  }
  // Cursor row 8 under top row 6 with a scroll of 4 gives 2 + 4 + 1 = 7. The column is not part of
  // the result.
  int result = UpperKey(key) == "S" ? 0 : (row - topRow) + scroll + 1;
  d.SetTextColour(g.state.TextColour);
  return result;
}

void InventoryList(Game& g, int first, int column, int rowBase, int count, int withPrice) {
  Display& d = g.display;
  d.SetTextColour(g.state.TextColour);
  for (int i = 1; i <= count; ++i) {
    int row = rowBase + i, slot = first + i;
    // Blanks the old row first, since a shorter name would leave the end of the previous one
    // showing.
    d.PrintAt(row, column, std::string(withPrice == 1 ? 30 : 18, ' '));
    d.MoveCursor(row, column);
    d.PrintNumber(static_cast<std::int32_t>(Inventory(g.state.InvQty, slot)));
    d.EndLine();
    const ItemDef& item = Item(g, Inventory(g.state.InvId, slot));
    d.PrintAt(row, column + 4, item.Name.Trimmed());
    if (withPrice == 1) {
      d.MoveCursor(row, column + 23);
      // The store pays a third of the price as a whole number: 33 for an item priced at 100.
      d.PrintNumber(static_cast<std::int32_t>(Int(item.Price / 3.0)));
      d.EndLine();
    }
  }
}

void SpellList(Game& g, int member, int rowBase, int column, int first, int count) {
  if (member < 1 || member > 3) return;
  Display& d = g.display;
  const PartyMember& m = g.party[member];
  d.SetTextColour(g.state.TextColour);
  for (int i = 0; i <= count; ++i) {
    int row = rowBase + i, k = first + i;
    if (k < 0 || k >= kSpellSlots) continue;
    d.MoveCursor(row, column);
    if (m.LearnLevel[k] > m.Level) continue;
    const SpellDef& spell = Spell(g, m.SpellId[k]);
    d.PrintText(spell.Name.Full());
    d.PrintText("  ");
    // A slot with spell 0 prints its name without a cost.
    if (m.SpellId[k] > 0) {
      d.PrintNumber(static_cast<std::int32_t>(spell.Cost));
      d.EndLine();
    }
  }
}

int KnownSpellCount(const Game& g, int member) {
  if (member < 1 || member > 3) return 0;
  const PartyMember& m = g.party[member];
  // Counts from slot 1 up to the first slot that is above the member's level, has learn level 0 or
  // is slot 10. At level 5, learn levels 1, 3 and 8 stop n at 3, giving 2, or 3 once the trainer's
  // spell is known.
  int n = 1;
  while (!(m.LearnLevel[n] > m.Level) && n != 10 && m.LearnLevel[n] != 0) ++n;
  if (m.TrainerSpell > 0) ++n;
  return n - 1;
}

void ShowItemDescription(Game& g, int index, int topRow, int firstLineRow, int secondLineRow,
                         int kind) {
  // For an empty inventory slot these 32 zero characters are still printed, which overwrites the
  // description shown before.
  std::string first(kDescriptionWidth, '\0'), second(kDescriptionWidth, '\0');
  int item = 0;
  if (kind == 1) {
    g.display.FillRect(32, 113, 290, 150, 0);
    int entry = index - topRow + 1;
    // Only entries 1 to 7 are looked up; a cursor row outside them counts as item 0.
    item = entry >= 1 && entry <= 7 ? g.StockItem[entry] : 0;
  } else {
    item = Inventory(g.state.InvId, index - topRow + 1);
  }
  if (kind == 1 || item > 0) {
    // Each item has two records in a row: item 5 uses 10 and 11. Store item 0 gets a blank first
    // line, because record 0 is below the first record, and record 1 as its second.
    first = DescriptionLine(g, 2L * item);
    second = DescriptionLine(g, 2L * item + 1);
  }
  g.display.SetTextColour(176);
  g.display.PrintAt(firstLineRow, 5, first);
  g.display.PrintAt(secondLineRow, 5, second);
}

}  // namespace halfstep
