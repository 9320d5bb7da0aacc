#include "battle/battle_end.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/battle.h"
#include "battle/battle_setup.h"
#include "party/inventory.h"
#include "party/level_up.h"
#include "party/limits.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"
#include "ui/portraits.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kCoin = 71;
constexpr int kCoinOdds = 5000;
constexpr int kCoinNumber = 666;
constexpr int kFirstFindRow = 17;

// The coin is added however many are held already.
void FindCoin(Game& g) {
  g.display.PrintAt(8, 8, "You found a special coin");
  if (AddItem(g, kCoin) == 0) g.display.PrintAt(9, 8, kNoRoomText);
}

// A find is always announced; it adds one while its slot holds fewer than 99, and nothing when
// no slot holds the item and none is free.
void FindItem(Game& g, int item, int& row) {
  Display& d = g.display;
  d.PrintAt(row++, 8, "You found the " + Item(g, item).Name.Full());
  int slot = SlotForItem(g, item);
  if (slot == 0) {
    d.PrintAt(row++, 8, kNoRoomText);
  } else if (g.state.InvQty[slot] < kMostHeld) {
    AddItem(g, item);
  }
}

void GainExperience(PartyMember& m, int exp) {
  m.EXP = static_cast<std::int32_t>(std::min<std::int64_t>(
      static_cast<std::int64_t>(m.EXP) + exp, std::numeric_limits<std::int32_t>::max()));
}

void PrintSum(Game& g, int row, const char* label, int amount) {
  g.display.MoveCursor(row, 8);
  g.display.PrintText(label);
  g.display.PrintNumber(static_cast<std::int32_t>(amount));
  g.display.EndLine();
}

}  // namespace

void ShowDefeat(Game& g) {
  Display& d = g.display;
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(5, 5, "You played hard");
  d.PrintAt(6, 6, "But you died hard ");
  d.PrintAt(11, 7, "press any key to end");
  WaitForCommandKey(g);
}

void ShowVictory(Game& g, int count) {
  Display& d = g.display;
  int gold = 0, exp = 0;
  for (int slot = 1; slot <= kMonsterSlotCount; ++slot) {
    gold += g.MonsterSlots[slot].Gold;
    exp += g.MonsterSlots[slot].EXP;
  }
  d.ClearScreen();
  DrawBorderFrame(g, 11, 12, 307, kScreenHeight, 8);
  // The screen prints in the colour in force: the text colour the party panel left, or the title
  // colour when the defeat text came in the same turn.
  d.PrintAt(5, 8, "You defeated the enemy!");
  PrintSum(g, 6, "EXP gained: ", exp);
  PrintSum(g, 7, "Gold gained: ", gold);
  if (g.chance.Whole(1, kCoinOdds) == kCoinNumber) FindCoin(g);
  g.state.Gold += static_cast<float>(gold);

  for (int k = 1; k <= 3; ++k) {
    PartyMember& m = g.party[k];
    if (m.HP > 0) GainExperience(m, exp);
    // The fallen rise too when they already had the experience.
    if (m.EXP >= m.EXPNext) LevelUp(g, k);
  }

  int row = kFirstFindRow;
  for (int slot = 1; slot <= std::min(count, kMonsterSlotCount); ++slot) {
    const MonsterRecord& monster = g.MonsterSlots[slot];
    if (g.chance.Whole(0, 100) < monster.DropChance1) FindItem(g, monster.DropItem, row);
    if (g.chance.Whole(0, 100) < monster.DropChance2) FindItem(g, monster.DropItem, row);
  }
  ClampStats(g);
  WaitForCommandKey(g);
}

void EndBattle(Game& g) {
  if (g.BattleOutcome == kBattleWon) ShowVictory(g, g.MonsterCount);
  // What the map does not cover: the bottom rows and the pixel column at x 306.
  g.display.FillRect(0, 180, kScreenWidth, kScreenHeight, 0);
  g.display.DrawLine(306, 0, 306, kScreenHeight, 0);
  for (int m = 1; m <= 3; ++m) g.party[m].PowerFactor = 1;
  if (g.BattleOutcome < kBattleFallen) LoadMapScreen(g);
}

}  // namespace halfstep
