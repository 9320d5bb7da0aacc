#include "world/chests.h"

#include <optional>
#include <string>
#include <string_view>

#include "battle/battle.h"
#include "data/data_error.h"
#include "data/lookup_records.h"
#include "data/rounding.h"
#include "party/inventory.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "world/ending.h"
#include "world/story.h"
#include "world/text_box.h"

namespace halfstep {

namespace {

constexpr int kFoundRow = 4, kFoundColumn = 12;
constexpr int kNameRow = 5, kNameColumn = 13;
constexpr int kNoteRow = 7, kNoteColumn = 13;
constexpr int kNoteWidth = 15;  // columns 13 to 27, inside the box's outlines

// The chest number of the record covering the walker's cell, or nothing when none covers it.
std::optional<int> ChestNumber(const Game& g) {
  auto record = FindChestBoxRecord(g.data, g.pos.Area, g.pos.X, g.pos.Y);
  if (!record) return std::nullopt;
  int k = RoundToInt16(record->Chest);
  if (k < 0 || k >= kChestCount) {
    throw DataError(kChestBoxFile, "area " + std::to_string(g.pos.Area) + " names chest " +
                                       std::to_string(k) + "; chests are 0 to 24");
  }
  return k;
}

// A note under the item's name, broken between words onto as many rows as it needs.
void PrintNote(Game& g, std::string_view note) {
  int row = kNoteRow;
  while (!note.empty()) {
    std::size_t cut = note.size() <= kNoteWidth ? note.size() : note.rfind(' ', kNoteWidth);
    if (cut == std::string_view::npos || cut == 0) cut = kNoteWidth;
    g.display.PrintAt(row++, kNoteColumn, note.substr(0, cut));
    note.remove_prefix(cut);
    while (note.starts_with(' ')) note.remove_prefix(1);
  }
}

// The item moves into the inventory unless the party holds 99 of it or has no slot for it;
// then it stays in the chest and the party is told.
void TakeItem(Game& g, int k, int item) {
  if (g.state.InvQty[FindItemSlot(g, item)] == kMostHeld) {
    g.display.SetTextColour(g.state.TextColour);
    PrintNote(g, "But you're full");
    return;
  }
  if (g.state.ChestItem[k] == 0) return;
  if (AddItem(g, item) == 0) {
    PrintNote(g, kNoRoomText);
    return;
  }
  g.state.ChestItem[k] = 0;
}

// This wait alone tells the letter's case: only a lower-case a closes the box.
void WaitForLowerCaseA(Game& g) {
  while (g.display.PollKey() != "a") {
  }
}

// The guardian wakes whether or not the item could be taken, so an item left behind is guarded
// again at the next opening.
void WakeTheGuardian(Game& g, int item, const Fight& fight) {
  int monster = GuardianOf(item);
  if (monster == 0) return;
  if (item == kShardItem) g.state.StoryFlag[kFlagShardTaken] = 1;
  fight(g, monster);
  if (item == kCrownItem) PlayEnding(g);
}

}  // namespace

void OpenChest(Game& g) { OpenChest(g, RunBattle); }

void OpenChest(Game& g, const Fight& fight) {
  auto k = ChestNumber(g);
  if (!k) return;
  OpenTextBox(g);
  g.display.SetTextColour(g.state.TitleColour);
  g.display.PrintAt(kFoundRow, kFoundColumn, "You have found..");
  g.display.SetTextColour(g.state.TextColour);
  int item = g.state.ChestItem[*k];
  g.display.PrintAt(kNameRow, kNameColumn, Item(g, item).Name.Trimmed());
  TakeItem(g, *k, item);
  WaitForLowerCaseA(g);
  RedrawTilesUnderBox(g);
  WakeTheGuardian(g, item, fight);
}

}  // namespace halfstep
