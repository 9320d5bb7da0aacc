/*
 * Checks what a party member gains on reaching a level, how the experience threshold grows, what
 * the level screen prints and how stats are held to their limits. The level tests build a
 * LevelGame with known thresholds, set a member's fields directly, call LevelUp or ShowVictory,
 * then compare fields and text rows. Calls on the same game build on one another. Random gains are
 * judged by their range over many calls and against a copy of the generator.
 */
#include "party/level_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/battle_end.h"
#include "battle/battle_fixture.h"
#include "party/limits.h"
#include "party/party_test_game.h"

namespace halfstep {
namespace {

struct LevelGame : PartyTestGame {
  explicit LevelGame(const std::string& keys = "a*1000") : PartyTestGame(keys) {
    for (int k = 1; k <= 3; ++k) {
      game.party[k].EXPNext = 50;
      // No level reached in these tests equals 50, so a spell is learned only where a test gives a
      // slot another level.
      for (auto& level : game.party[k].LearnLevel) level = 50;
    }
  }
  std::string From(int r, int c) const { return Row(r).substr(c - 1); }
};

// The five values a level raises, in the order they are drawn.
std::array<int, 5> Raised(const PartyMember& m) { return {m.MaxHP, m.MaxMP, m.Agi, m.Str, m.Mpow}; }

TEST(LevelUp, ExperienceCarriesOverAndTheFallenRiseAtTheNextVictory) {
  LevelGame t;
  PartyMember& aldo = t.game.party[1];
  // 130 - 50 leaves 80, which also covers the next threshold of 62. One victory still gives one
  // level, so the second step waits for the second call: 80 - 62 = 18.
  aldo.EXP = 130;
  ShowVictory(t.game, 1);  // a battle of no experience
  EXPECT_EQ(aldo.Level, 2);
  EXPECT_EQ(aldo.EXP, 80);
  EXPECT_EQ(aldo.EXPNext, 62);
  aldo.HP = 0;
  ShowVictory(t.game, 1);
  EXPECT_EQ(aldo.Level, 3);
  EXPECT_EQ(aldo.EXP, 18);
  EXPECT_EQ(aldo.EXPNext, 78);
}

TEST(LevelUp, TheThresholdGrowsByAQuarterToTheNearestEvenWholeUpToAMillion) {
  LevelGame t;
  PartyMember& aldo = t.game.party[1];
  aldo.EXP = 100000000;
  std::vector<int> thresholds;
  for (int level = 1; level <= 46; ++level) {
    LevelUp(t.game, 1);
    thresholds.push_back(aldo.EXPNext);
  }
  // Exact halves go to the even neighbour: 50 x 1.25 = 62.5 gives 62, while 62 x 1.25 = 77.5 gives
  // 78.
  EXPECT_EQ(std::vector<int>(thresholds.begin(), thresholds.begin() + 9),
            (std::vector<int>{62, 78, 98, 122, 152, 190, 238, 298, 372}));
  // Entry i is the threshold set on reaching level i + 2.
  EXPECT_LT(thresholds[43], 1000000);  // the threshold of level 45
  EXPECT_EQ(thresholds[44], 1000000);  // level 46 reaches the cap
  // 917282 x 1.25 = 1146602.5, so the cap must act on the grown value.
  aldo.EXPNext = 917282;
  LevelUp(t.game, 1);
  EXPECT_EQ(aldo.EXPNext, 1000000);
}

TEST(LevelUp, TheScreenShowsEachGainAfterItsLabel) {
  LevelGame t;
  PartyMember& brena = t.game.party[2];
  std::array<int, 5> before = Raised(brena);
  LevelUp(t.game, 2);
  std::array<int, 5> after = Raised(brena);
  EXPECT_EQ(t.From(10, 7).substr(0, 20), "Brena gained a level");
  const std::array<std::string, 5> labels{"MaxHP raised: ", "MaxMP raised: ", "Agility raised: ",
                                          "Strength raised: ", "MagicPower raised: "};
  for (int i = 0; i < 5; ++i) {
    // A positive number prints with a blank for its sign and another after it. The comparison
    // takes one cell more, so a stray character behind the number also fails.
    std::string line = labels[i] + " " + std::to_string(after[i] - before[i]) + " ";
    EXPECT_EQ(t.From(11 + i, 7).substr(0, line.size() + 1), line + " ");
  }
  EXPECT_EQ(brena.HP, 50);  // HP and MP are not raised
  EXPECT_EQ(brena.MP, 10);
  EXPECT_EQ(brena.Level, 2);
}

TEST(LevelUp, EachMemberGrowsByTheRangesOfItsPlaceInTheParty) {
  struct Case {
    int member, level;
    std::array<int, 5> least, most;
  };
  // At level 3 member 1's MaxMP draw stays below 10 + 1.5 = 11.5, so its whole part can be 11, and
  // 11 + 5 = 16. With 3 / 2 cut to 1 the most would be 15.
  const std::vector<Case> cases{
      {1, 1, {5, 5, 3, 2, 1}, {25, 15, 5, 4, 2}},
      {1, 3, {5, 5, 3, 2, 1}, {27, 16, 5, 4, 2}},  // Level / 2 is 1.5
      {2, 1, {8, 5, 2, 3, 1}, {33, 20, 3, 6, 2}},
      {3, 1, {5, 9, 1, 1, 4}, {15, 29, 4, 2, 8}},
  };
  for (const Case& c : cases) {
    LevelGame t;
    PartyMember& m = t.game.party[c.member];
    std::array<int, 5> least, most;
    least.fill(1000);
    most.fill(-1);
    for (int i = 0; i < 600; ++i) {
      // Level and stats go back before every call, since the ranges depend on the level and each
      // gain is read as the distance from 100.
      m.Level = static_cast<std::int16_t>(c.level);
      m.MaxHP = m.MaxMP = m.Agi = m.Str = m.Mpow = 100;
      m.EXP = m.EXPNext = 50;
      LevelUp(t.game, c.member);
      std::array<int, 5> gain = Raised(m);
      for (int k = 0; k < 5; ++k) {
        least[k] = std::min(least[k], gain[k] - 100);
        most[k] = std::max(most[k], gain[k] - 100);
      }
    }
    EXPECT_EQ(least, c.least) << "member " << c.member << " level " << c.level;
    EXPECT_EQ(most, c.most) << "member " << c.member << " level " << c.level;
  }
}

TEST(LevelUp, TheGainsAreDrawnInTheOrderMaxHPMaxMPAgiStrMpow) {
  LevelGame t;
  // A copy of the generator yields the numbers LevelUp is about to draw without advancing the
  // game's own.
  Chance twin = t.game.chance;
  auto draw = [&](double factor) {
    return static_cast<int>(static_cast<double>(twin.Random()) * factor);
  };
  // Elements in braces are evaluated left to right, so the order written here is the order of the
  // draws. A draw of 0.5 gives MaxHP 10 + 5 = 15.
  std::array<int, 5> expected{draw(21) + 5, draw(10.5) + 5, draw(3) + 3, draw(3) + 2, draw(2) + 1};
  std::array<int, 5> before = Raised(t.game.party[1]);
  LevelUp(t.game, 1);
  std::array<int, 5> after = Raised(t.game.party[1]);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(after[k] - before[k], expected[k]) << "value " << k;
}

TEST(LevelUp, AtLevel99TheGainsStillComeAndTheLevelsSpellIsAnnouncedAgain) {
  LevelGame t;
  PartyMember& aldo = t.game.party[1];
  aldo.Level = 99;
  aldo.LearnLevel[4] = 99;
  aldo.SpellId[4] = 7;
  t.game.spells[7].Name.Set("Starfall");
  for (int round = 0; round < 2; ++round) {
    aldo.EXP = aldo.EXPNext = 2000;
    int maxHP = aldo.MaxHP;
    LevelUp(t.game, 1);
    EXPECT_EQ(aldo.Level, 99);
    EXPECT_GT(aldo.MaxHP, maxHP);
    EXPECT_EQ(aldo.EXPNext, 2500);
    EXPECT_EQ(t.From(16, 7).substr(0, 30), "Learned the spell: Starfall   ");
  }
}

TEST(LevelUp, OnlySlotsOneToNineReachingTheNewLevelAreAnnouncedTheLastOnTop) {
  struct Case {
    std::vector<int> slotsAtLevel2;
    const char* announced;  // "" for none
  };
  const std::vector<Case> cases{
      {{0, 10}, ""}, {{1}, "Spell01    "}, {{9}, "Spell09    "}, {{3, 6}, "Spell06    "}};
  for (const Case& c : cases) {
    LevelGame t;
    PartyMember& aldo = t.game.party[1];
    for (int k = 0; k < kSpellSlots; ++k) {
      // Slot k holds spell k + 1, whose name carries k, so the screen text tells the slot: slot 3
      // shows Spell03 though its spell number is 4.
      aldo.SpellId[k] = static_cast<std::int16_t>(k + 1);
      t.game.spells[k + 1].Name.Set((k < 10 ? "Spell0" : "Spell") + std::to_string(k));
    }
    for (int k : c.slotsAtLevel2) aldo.LearnLevel[k] = 2;
    LevelUp(t.game, 1);
    std::string announced = c.announced;
    EXPECT_EQ(t.From(16, 7).substr(0, 30),
              announced.empty() ? std::string(30, ' ') : "Learned the spell: " + announced);
  }
}

TEST(LevelUp, MaxHPAndMaxMPStopAtTheLargestValueTheyHold) {
  LevelGame t;
  PartyMember& aldo = t.game.party[1];
  aldo.MaxHP = aldo.MaxMP = 32760;
  aldo.HP = 50;
  LevelUp(t.game, 1);
  EXPECT_EQ(aldo.MaxHP, 32767);  // a gain of at least 5 would wrap below zero
  EXPECT_EQ(aldo.MaxMP, 32767);
  EXPECT_EQ(aldo.HP, 50);
}

TEST(ClampStats, HoldsEveryValueToItsLimitAndRaisesNothing) {
  struct Case {
    int hp, maxHP, mp, maxMP, str, hpAfter, mpAfter, strAfter;
  };
  // HP comes down to the lower of its maximum and 9999: 12000 of 15000 becomes 9999, 200 of 100
  // becomes 100. MaxHP itself keeps its 15000.
  const std::vector<Case> cases{
      {12000, 15000, 10, 20, 5, 9999, 10, 5},
      {50, 100, 1200, 800, 1200, 50, 800, 999},
      {-4, 100, -2, 10, 5, -4, -2, 5},  // nothing is raised to a lower bound
      {200, 100, 10, 5, 999, 100, 5, 999},
  };
  for (const Case& c : cases) {
    PartyTestGame t;
    PartyMember& aldo = t.game.party[1];
    aldo.HP = static_cast<std::int16_t>(c.hp);
    aldo.MaxHP = static_cast<std::int16_t>(c.maxHP);
    aldo.MP = static_cast<std::int16_t>(c.mp);
    aldo.MaxMP = static_cast<std::int16_t>(c.maxMP);
    aldo.Str = static_cast<std::int16_t>(c.str);
    ClampStats(t.game);
    EXPECT_EQ(aldo.HP, c.hpAfter);
    EXPECT_EQ(aldo.MP, c.mpAfter);
    EXPECT_EQ(aldo.Str, c.strAfter);
    EXPECT_EQ(aldo.MaxHP, c.maxHP);
  }
  PartyTestGame t;
  t.game.state.Gold = 10000000.0f;
  t.game.party[2].EXPNext = 1146602;
  ClampStats(t.game);
  EXPECT_EQ(t.game.state.Gold, 9999999.0f);
  EXPECT_EQ(t.game.party[2].EXPNext, 1000000);
}

}  // namespace
}  // namespace halfstep
