/*
 * Shows the inventory, lets a slot be chosen and uses its item on picked members, then draws the
 * list again so that it follows the changed quantities.
 */
#include "party/item_menu.h"

#include "party/item_use.h"
#include "party/party_column.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

constexpr int kItemTargetSpan = 8;

void DrawItemScreen(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  DrawBorderFrame(g, 5, 5, 312, 192, 9);
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(3, 19, "Q#  Name");
  d.SetTextColour(g.state.TextColour);
  InventoryList(g, 0, 19, 4, 16, 0);
}

bool IsUsable(const Game& g, int slot) {
  int item = g.state.InvId[slot];
  // An emptied slot holds item 0, which is ruled out before the table is consulted.
  return item > 0 && Item(g, item).Kind == kKindUsable;
}

// Uses the slot's item on each member picked until S, or until the slot is used up.
void UseOnMembers(Game& g, int slot) {
  ShowPartyVitals(g);
  int target = 0;
  // A refused use takes nothing from the slot, so another member can be picked; with one item
  // left, a successful use ends the loop.
  do {
    target = PickTarget(g, kItemTargetSpan);
    if (target != 0) {
      UseItem(g, slot, target, UseMode::Field);
      ShowPartyVitals(g);
    }
  } while (target != 0 && g.state.InvQty[slot] != 0);
}

}  // namespace

void ItemMenu(Game& g) {
  for (;;) {
    DrawItemScreen(g);
    int slot = CursorMenu(g, 18, 5, 0, 15, 1, kMenuInventory, 113);
    if (slot == 0) return;
    if (IsUsable(g, slot)) UseOnMembers(g, slot);
  }
}

}  // namespace halfstep
