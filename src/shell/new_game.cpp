/*
 * Resets the party, story flags, chests, gold, walker and colours for a new game. Each hero's
 * starting statistics are drawn from the ranges in kHeroes, and chest contents are read from a
 * data file. Fields not assigned here keep their earlier values, so a second new game in the same
 * Game object inherits them.
 */
#include "shell/new_game.h"

#include <array>

#include "data/number_list.h"
#include "party/equipment.h"
#include "shell/game.h"

namespace halfstep {

namespace {

constexpr const char* kChestFile = "gamedata/tdata.dat";

struct Range {
  int low, high;
};

struct Hero {
  const char* name;
  Range str, agi, maxHP, maxMP;
  std::int16_t mpow;
};

constexpr std::array<Hero, 3> kHeroes{{
    {"Memnoch", {20, 24}, {20, 24}, {15, 29}, {11, 23}, 5},
    {"Nikita", {25, 29}, {15, 19}, {15, 29}, {11, 25}, 10},
    {"Keili", {10, 14}, {20, 24}, {14, 28}, {21, 35}, 15},
}};

constexpr std::int16_t kTrainerLevel = 52;
constexpr float kStartingGold = 350;

std::int16_t Draw(Game& g, Range range) {
  // Whole takes a start and a count, so the range 20 to 24 is passed as 20 and 5.
  return static_cast<std::int16_t>(g.chance.Whole(range.low, range.high - range.low + 1));
}

void MakeHero(Game& g, PartyMember& m, const Hero& hero) {
  m.Name.Set(hero.name);
  m.Weapon = m.Armour = m.Shield = m.Helmet = 0;
  // These four draws share one random sequence, so reordering them changes the party a given seed
  // produces.
  m.Str = Draw(g, hero.str);
  m.Agi = Draw(g, hero.agi);
  m.MaxHP = Draw(g, hero.maxHP);
  m.MaxMP = Draw(g, hero.maxMP);
  m.HP = m.MaxHP;
  m.MP = m.MaxMP;
  m.Mpow = hero.mpow;
  m.EXP = 0;
  m.EXPNext = 50;
  m.Level = 1;
  m.Def = 0;
  m.LearnLevel[kTrainerSlot] = kTrainerLevel;
  m.TrainerSpell = 0;
  m.PowerFactor = 1;
}

void ReadChests(Game& g) {
  NumberList numbers(kChestFile, g.data.ReadText(kChestFile));
  for (auto& chest : g.state.ChestItem) chest = numbers.NextInt();
}

}  // namespace

void StartNewGame(Game& g) {
  g.pos.Area = 134;
  g.pos.DrawnX = 26;
  g.pos.DrawnY = 12;
  for (int m = 1; m <= 3; ++m) MakeHero(g, g.party[m], kHeroes[m - 1]);
  // Runs once all three members have their new statistics and cleared equipment.
  RecomputeCombatStats(g);
  for (int flag = 1; flag < kStoryFlags; ++flag) g.state.StoryFlag[flag] = 0;
  ReadChests(g);
  g.state.Gold = kStartingGold;
  // The walker starts where it is drawn, the place UndoBlockedStep falls back to.
  g.pos.X = g.pos.DrawnX;
  g.pos.Y = g.pos.DrawnY;
  g.pos.Facing = kFacingDown;
  g.pos.WalkerLook = 29;
  g.pos.AnimFrame = 0;
  g.state.TitleColour = 113;
  g.state.TextColour = 123;
  g.state.BorderColour = 26;
  g.state.BorderStep = -1;
}

}  // namespace halfstep
