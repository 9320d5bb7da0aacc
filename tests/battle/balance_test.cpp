// The shipped monsters against the party the world plan expects, under the game's own rules:
// whole battles on the shipped gamedata, played by the scripted player.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "party/equipment.h"
#include "party/level_up.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "shell/tables.h"
#include "support/scripted_player.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

// Weapon, armour, shield and helmet of members 1..3.
using Gear = std::array<std::array<int, 4>, 3>;
const Gear kStarter{{{15, 36, 60, 0}, {16, 36, 60, 0}, {17, 36, 60, 0}}};  // 325 of the 350 gold
const Gear kTier1{{{15, 37, 60, 49}, {16, 37, 60, 49}, {17, 36, 60, 49}}};
const Gear kTier2{{{18, 39, 61, 50}, {19, 39, 61, 50}, {20, 40, 60, 51}}};
const Gear kTier3{{{21, 42, 63, 53}, {22, 43, 64, 53}, {23, 40, 60, 54}}};
const Gear kTier4{{{24, 45, 66, 55}, {25, 45, 66, 55}, {26, 44, 65, 56}}};
const Gear kTier5{{{27, 46, 67, 58}, {28, 46, 67, 58}, {29, 47, 68, 56}}};
const Gear kTier45{{{27, 45, 66, 55}, {28, 45, 66, 55}, {29, 44, 65, 56}}};  // weapons of 5
const Gear kLegends{{{33, 48, 67, 59}, {34, 46, 69, 58}, {35, 47, 68, 56}}};
const Gear kLegendsButStaff{{{33, 48, 67, 59}, {34, 46, 69, 58}, {29, 47, 68, 56}}};

class ShippedBattles {
 public:
  explicit ShippedBattles(double seed) : g_(host_, std::string(HALFSTEP_BIN_DIR) + "/gamedata") {
    host_.Play(g_);
    g_.chance.SeedRandom(seed);
    LoadItemTable(g_);
    LoadSpellTables(g_);
    LoadTileImages(g_);
  }

  // A new party raised to `level` by the game's own level-ups, wearing `gear`, rested.
  void MakeParty(int level, const Gear& gear) {
    StartNewGame(g_);
    for (int l = 1; l < level; ++l) {
      for (int m = 1; m <= 3; ++m) LevelUp(g_, m);
    }
    for (int m = 1; m <= 3; ++m) {
      PartyMember& p = g_.party[m];
      p.Weapon = static_cast<std::int16_t>(gear[m - 1][0]);
      p.Armour = static_cast<std::int16_t>(gear[m - 1][1]);
      p.Shield = static_cast<std::int16_t>(gear[m - 1][2]);
      p.Helmet = static_cast<std::int16_t>(gear[m - 1][3]);
    }
    RecomputeCombatStats(g_);
    Rest();
  }
  void Rest() {
    for (int m = 1; m <= 3; ++m) {
      g_.party[m].HP = g_.party[m].MaxHP;
      g_.party[m].MP = g_.party[m].MaxMP;
    }
  }
  // The party somewhere on dry ground of `area`.
  void GoTo(int area) {
    g_.pos.Area = static_cast<std::int16_t>(area);
    LoadMapScreen(g_);
    for (int y = 0; y <= 20; y += 2) {
      for (int x = 0; x <= 34; x += 2) {
        if (TileAt(g_, x, y) >= 14) {
          g_.pos.X = g_.pos.DrawnX = static_cast<std::int16_t>(x);
          g_.pos.Y = g_.pos.DrawnY = static_cast<std::int16_t>(y);
          return;
        }
      }
    }
  }
  int Fight(int fixedMonster = 0) {
    RunBattle(g_, fixedMonster);
    return g_.BattleOutcome;
  }
  Game& game() { return g_; }

 private:
  ScriptedPlayer host_;
  Game g_;
};

struct Odds {
  double won = 0, hpLeft = 0;
};

// Each battle against a rested party of exactly `level` (ten parties take turns): the share
// won and the share of hit points left after a win.
Odds FreshBattles(int area, int level, const Gear& gear, int fixedMonster, int battles) {
  Odds odds;
  ShippedBattles s(level * 1000 + area + fixedMonster);
  std::array<PartyMember, 4> before{};
  int won = 0;
  double hp = 0;
  for (int i = 0; i < battles; ++i) {
    if (i % 10 == 0) {
      s.MakeParty(level, gear);
      before = s.game().party;
    }
    s.game().party = before;
    s.GoTo(area);
    if (s.Fight(fixedMonster) != 2) continue;
    ++won;
    int now = 0, full = 0;
    for (int m = 1; m <= 3; ++m) {
      now += std::max<int>(s.game().party[m].HP, 0);
      full += before[m].MaxHP;
    }
    hp += static_cast<double>(now) / full;
  }
  odds.won = static_cast<double>(won) / battles;
  odds.hpLeft = won > 0 ? hp / won : 0;
  return odds;
}

// Battles in a row without resting: how many a party wins before it falls (at most `limit`).
double BattlesBeforeFalling(int area, int level, const Gear& gear, int runs, int limit) {
  ShippedBattles s(level * 7000 + area);
  double total = 0;
  for (int run = 0; run < runs; ++run) {
    s.MakeParty(level, gear);
    s.GoTo(area);
    int won = 0;
    while (won < limit && s.Fight() != 3) ++won;
    total += won;
  }
  return total / runs;
}

TEST(ShippedBalance, ANewPartyWithItsFirstWeaponsWinsTheFieldsByItsTown) {
  for (int area : {47, 48}) {
    Odds odds = FreshBattles(area, 1, kStarter, 0, 100);
    EXPECT_GE(odds.won, 0.95) << "area " << area;
    EXPECT_GE(BattlesBeforeFalling(area, 1, kStarter, 10, 15), 10) << "area " << area;
  }
  // The hills beyond are for a level or two more.
  EXPECT_GE(FreshBattles(40, 3, kStarter, 0, 100).won, 0.95);
}

TEST(ShippedBalance, EachRegionIsWonAtThePartyLevelAndGearThePlanGivesIt) {
  struct Region {
    int area, level;
    const Gear& gear;
  };
  const std::vector<Region> regions{
      {65, 4, kTier1},    {39, 5, kTier2},
      {54, 6, kTier2},    {37, 9, kTier2},
      {26, 9, kTier3},    {50, 12, kTier3},
      {58, 14, kTier4},   {3, 17, kTier45},
      {31, 19, kTier5},   {12, 24, kLegendsButStaff},
      {95, 30, kLegends},
  };
  for (const Region& r : regions) {
    Odds odds = FreshBattles(r.area, r.level, r.gear, 0, 60);
    EXPECT_GE(odds.won, 0.9) << "area " << r.area;
    EXPECT_GE(odds.hpLeft, 0.65) << "area " << r.area;  // a battle costs at most about a third
  }
}

TEST(ShippedBalance, GuardiansAreHardButBeatableAtTheirLevelsAndDangerousBelow) {
  struct Guardian {
    int record, level;
    const Gear& gear;
    int area;
  };
  const std::vector<Guardian> guardians{
      {1, 9, kTier2, 88},     {51, 13, kTier3, 90},  {52, 14, kTier4, 93},
      {53, 15, kTier4, 72},   {54, 18, kTier45, 92}, {56, 25, kLegendsButStaff, 71},
      {57, 31, kLegends, 96},
  };
  for (const Guardian& gd : guardians) {
    Odds at = FreshBattles(gd.area, gd.level, gd.gear, gd.record, 100);
    EXPECT_GE(at.won, 0.6) << "monster record " << gd.record;
    EXPECT_LE(at.hpLeft, 0.8) << "monster record " << gd.record;  // a win costs dearly
    EXPECT_LE(FreshBattles(gd.area, gd.level - 1, gd.gear, gd.record, 100).won, 0.85)
        << "monster record " << gd.record << " one level below";
  }
}

}  // namespace
}  // namespace halfstep
