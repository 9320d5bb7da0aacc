// New Game: the default party and its random statistics, the fresh state, and what a new game
// keeps from the game before it.
#include "shell/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/rounding.h"
#include "support/foundation_fixture.h"

namespace halfstep {
namespace {

// Starts new games on fixture data and checks the party, state and position that result. Most
// tests play a key script through the title menu with RunGame; those that must prepare the game
// first open a TableSession and call StartNewGame directly. The kRanges table drives both
// statistics tests, one checking the limits over many seeds and the other recomputing each value
// from the random sequence.
struct StatRange {
  int member;
  const char* name;
  std::int16_t PartyMember::*field;
  int low, high;
};

// Row order matters: it is the order in which the statistics are drawn, and one test consumes
// random numbers row by row. Both limits are inclusive, so 20 to 24 means five possible values.
const std::vector<StatRange> kRanges{
    {1, "Str", &PartyMember::Str, 20, 24},     {1, "Agi", &PartyMember::Agi, 20, 24},
    {1, "MaxHP", &PartyMember::MaxHP, 15, 29}, {1, "MaxMP", &PartyMember::MaxMP, 11, 23},
    {2, "Str", &PartyMember::Str, 25, 29},     {2, "Agi", &PartyMember::Agi, 15, 19},
    {2, "MaxHP", &PartyMember::MaxHP, 15, 29}, {2, "MaxMP", &PartyMember::MaxMP, 11, 25},
    {3, "Str", &PartyMember::Str, 10, 14},     {3, "Agi", &PartyMember::Agi, 20, 24},
    {3, "MaxHP", &PartyMember::MaxHP, 14, 28}, {3, "MaxMP", &PartyMember::MaxMP, 21, 35},
};

// New Game from the title, then Escape, which ends the program from the map.
constexpr const char* kNewGameThenEscape = "x x down a esc";

class NewGameTest : public ::testing::Test {
 protected:
  FoundationFixture fixture;
};

TEST_F(NewGameTest, StatisticsFallInTheirRangesAndReachBothEnds) {
  // Starting from the opposite extremes makes the first value seen replace both.
  std::vector<int> lowest(kRanges.size(), INT_MAX), highest(kRanges.size(), INT_MIN);
  // The seeds are fixed, so the test gives the same result on every run. 200 of them are enough to
  // hit both ends of even the 15-value ranges.
  for (int seed = 0; seed < 200; ++seed) {
    auto run = RunGame(fixture.Dir(), kNewGameThenEscape, seed);
    ASSERT_TRUE(run->programEnded) << "seed " << seed;
    const auto& party = run->game.party;
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
      const StatRange& r = kRanges[i];
      // The dot binds tighter than .*, so this applies the row's member pointer to that party
      // member.
      int value = party[r.member].*r.field;
      ASSERT_GE(value, r.low) << "member " << r.member << " " << r.name << ", seed " << seed;
      ASSERT_LE(value, r.high) << "member " << r.member << " " << r.name << ", seed " << seed;
      lowest[i] = std::min(lowest[i], value);
      highest[i] = std::max(highest[i], value);
    }
    for (int m = 1; m <= 3; ++m) {
      ASSERT_EQ(party[m].HP, party[m].MaxHP);
      ASSERT_EQ(party[m].MP, party[m].MaxMP);
    }
  }
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    // Checking the ends exactly catches a range that is one too narrow, which the limit checks
    // above would let through.
    EXPECT_EQ(lowest[i], kRanges[i].low) << kRanges[i].member << " " << kRanges[i].name;
    EXPECT_EQ(highest[i], kRanges[i].high) << kRanges[i].member << " " << kRanges[i].name;
  }
}

TEST_F(NewGameTest, EachStatisticTakesTheNextRandomNumberInOrder) {
  for (double seed : {5.0, 12345.0}) {
    auto run = RunGame(fixture.Dir(), kNewGameThenEscape, seed);
    Chance chance;
    chance.SeedRandom(seed);
    // The title takes one number before New Game does. Without this draw every expected value
    // would be computed from the number before its own.
    chance.Random();  // the first title picture
    for (const StatRange& r : kRanges) {
      // The + 1 makes the upper end reachable. For 20 to 24, a draw of 0.5 gives 20 + Int(2.5) =
      // 22 and one of 0.9 gives 20 + Int(4.5) = 24.
      int expected = r.low + Int(static_cast<double>(chance.Random()) * (r.high - r.low + 1));
      EXPECT_EQ(run->game.party[r.member].*r.field, expected) << r.member << " " << r.name;
    }
  }
}

TEST_F(NewGameTest, TheFreshPartyAndStateHoldTheFixedValues) {
  auto run = RunGame(fixture.Dir(), kNewGameThenEscape, 9);
  ASSERT_TRUE(run->programEnded);
  const Game& g = run->game;
  // Index 0 is a filler so that the index equals the member number. Names are padded with spaces
  // to ten characters.
  const char* names[] = {"", "Memnoch   ", "Nikita    ", "Keili     "};
  const int mpow[] = {0, 5, 10, 15};
  for (int m = 1; m <= 3; ++m) {
    const PartyMember& p = g.party[m];
    EXPECT_EQ(p.Name.Full(), names[m]);
    EXPECT_EQ(p.Weapon + p.Armour + p.Shield + p.Helmet, 0);
    EXPECT_EQ(p.Mpow, mpow[m]);
    EXPECT_EQ(p.EXP, 0);
    EXPECT_EQ(p.EXPNext, 50);
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.Def, 0);
    EXPECT_EQ(p.LearnLevel[kTrainerSlot], 52);
    EXPECT_EQ(p.LearnLevel[0], 0);
    EXPECT_EQ(p.LearnLevel[1], 2 + m);  // the learn table read at start-up stays
    EXPECT_EQ(p.TrainerSpell, 0);
    EXPECT_EQ(p.PowerFactor, 1);
  }
  // Each chest has a different expected item, so a shifted or reordered table would show.
  for (int k = 0; k < kChestCount; ++k) EXPECT_EQ(g.state.ChestItem[k], kFixtureChestBase + k);
  EXPECT_EQ(g.state.Gold, 350.0f);
  EXPECT_EQ(g.state.TitleColour, 113);
  EXPECT_EQ(g.state.TextColour, 123);
  EXPECT_EQ(g.state.BorderColour, 26);
  EXPECT_EQ(g.state.BorderStep, -1);
  for (int flag : g.state.StoryFlag) EXPECT_EQ(flag, 0);
  EXPECT_EQ(g.pos.Area, 134);
  EXPECT_EQ(g.pos.X, 26);
  EXPECT_EQ(g.pos.Y, 12);
  EXPECT_EQ(g.pos.DrawnX, 26);
  EXPECT_EQ(g.pos.DrawnY, 12);
  EXPECT_EQ(g.pos.Facing, 0);
  EXPECT_EQ(g.pos.WalkerLook, 29);
  // A first new game begins with an empty inventory and an idle, all-zero record 0.
  for (int s = 0; s < kInventorySlots; ++s) EXPECT_EQ(g.state.InvId[s] + g.state.InvQty[s], 0);
  // Comparing the encoded record checks all its stored bytes at once instead of field by field.
  std::array<std::uint8_t, PartyMember::kSize> zeros{}, record0{};
  g.party[0].Encode(record0);
  EXPECT_EQ(record0, zeros);
}

// What a lost game leaves behind when the next new game starts in the same run.
TEST_F(NewGameTest, ANewGameKeepsTheInventoryRidesFlagZeroAndSpellTables) {
  TableSession session(fixture.Dir(), "");
  Game& g = session.game;
  // The values set from here on mostly differ from a fresh game's, so a reset field can be told
  // from one that was kept.
  g.state.InvId[3] = 11;
  g.state.InvQty[3] = 4;
  g.state.StoryFlag.fill(1);
  g.state.ChestItem.fill(0);
  g.state.Gold = 5;
  g.state.TextColour = 1;
  g.state.EncounterCountdown = 17;
  g.state.DelayTick = 99;
  g.pos = PositionBlock{3, 4, 60, 25, 45, 1, 5, 6, 6, 99, 8, 9, 46, 5, 11};
  g.party[0].Name.Set("Idle");
  g.party[0].Level = 7;
  for (int m = 1; m <= 3; ++m) {
    PartyMember& p = g.party[m];
    p.Weapon = 20;
    p.Level = 40;
    p.EXP = 12345;
    p.HP = 1;
    // Slot 10 is the trainer's slot: its level goes back to 52 while the spell id stays. Slot 4 is
    // an ordinary one and keeps its 77.
    p.SpellId[10] = 19;
    p.LearnLevel[10] = 1;
    p.LearnLevel[4] = 77;
    p.TrainerSpell = 1;
    p.PowerFactor = 2;
  }
  // These have to be copies taken before the call, since StartNewGame changes the game in place.
  StateBlock stateBefore = g.state;
  PartyMember member0 = g.party[0];

  StartNewGame(g);

  EXPECT_EQ(g.state.InvId, stateBefore.InvId);
  EXPECT_EQ(g.state.InvQty, stateBefore.InvQty);
  // Flag 0 outlives a new game; the clearing starts at flag 1.
  EXPECT_EQ(g.state.StoryFlag[0], 1);
  for (int f = 1; f < kStoryFlags; ++f) EXPECT_EQ(g.state.StoryFlag[f], 0) << f;
  EXPECT_EQ(g.state.ChestItem[0], kFixtureChestBase);
  EXPECT_EQ(g.state.Gold, 350.0f);
  EXPECT_EQ(g.state.TextColour, 123);
  EXPECT_EQ(g.state.EncounterCountdown, 17);
  EXPECT_EQ(g.state.DelayTick, 99);
  // The last six values, from 99 on, come through unchanged. The earlier ones hold the starting
  // position, for example area 60 becoming 134.
  EXPECT_EQ(g.pos, (PositionBlock{26, 12, 134, 25, 29, 0, 26, 12, 0, 99, 8, 9, 46, 5, 11}));
  EXPECT_EQ(g.party[0], member0);
  for (int m = 1; m <= 3; ++m) {
    const PartyMember& p = g.party[m];
    EXPECT_EQ(p.Weapon, 0);
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.EXP, 0);
    EXPECT_EQ(p.HP, p.MaxHP);
    EXPECT_EQ(p.LearnLevel[10], 52);
    EXPECT_EQ(p.LearnLevel[4], 77);
    EXPECT_EQ(p.SpellId[10], 19);
    EXPECT_EQ(p.TrainerSpell, 0);
    EXPECT_EQ(p.PowerFactor, 1);
  }
}

TEST_F(NewGameTest, AShortChestTableStopsTheNewGame) {
  fixture.WriteText("tdata.dat", "1 2 3");
  // The session opens without complaint because the chest table is only read in StartNewGame. An
  // error thrown here would fail the test.
  TableSession session(fixture.Dir(), "");
  EXPECT_THROW(StartNewGame(session.game), DataError);
}

}  // namespace
}  // namespace halfstep
