/*
 * Checks how a battle's opening screen is built: which monsters come, what fills their slots, and
 * the background, panel, frame, bars and pictures drawn around them. A test fills in the battle
 * data, starts a game on it, usually seeds the generator, calls the set-up or one drawing
 * function, then reads slots, text cells and pixels back. Expected rolls come from replaying the
 * same seed on a separate generator. The data must be complete before the game starts, because
 * starting writes it to the files, and the seeding must come after.
 */
#include "battle/battle_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_fixture.h"
#include "data/data_error.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

constexpr int kBarColour = 89;

// The rolls of a random encounter's set-up, in the order it draws them.
struct SetUpRolls {
  int variant, count, firstMonster;
};
// Repeats the draws on a generator of its own, so a test knows the rolls without touching the
// game. The order and ranges must match the set-up's: one draw more, fewer or moved shifts all
// that follow.
SetUpRolls RollsOf(double seed) {
  Chance c;
  c.SeedRandom(seed);
  SetUpRolls rolls{};
  rolls.variant = c.Whole(0, 2);
  rolls.count = c.Whole(1, 100);
  rolls.firstMonster = c.Whole(1, 100);
  return rolls;
}

class SetUpTest : public BattleTest {
 protected:
  // Fifteen monsters numbered 0 to 14, each with its number in its name, so the name on the screen
  // or in a slot tells which record was read.
  SetUpTest() {
    data.monsters.clear();
    for (int n = 0; n < 15; ++n)
      data.monsters.push_back(PlainMonster("Beast" + std::to_string(n), 10));
  }
  // A random encounter from `record` (serving kBattleArea) with the generator seeded first.
  Game& Encounter(const EncounterRecord& record, double seed) {
    data.encounters[kBattleArea] = record;
    Game& g = Start();
    // Seeded after the start and directly before the set-up, so that the background variant is the
    // first draw, as in RollsOf.
    g.chance.SeedRandom(seed);
    SetUpBattle(g, 0);
    return g;
  }
};

TEST_F(SetUpTest, TheCountRollDecidesHowManyMonstersComeAtItsBoundaries) {
  const double seed = 3;
  int r = RollsOf(seed).count;
  // Keeps r - 5 in the cases below at 1 or more.
  ASSERT_GT(r, 5);
  struct Case {
    int oneBelow, twoSpan, count;
  };
  // With a roll of 40: OneBelow 41 gives one monster, but OneBelow 40 gives two, as the roll must
  // lie below it. OneBelow 35 with TwoSpan 5 still gives two, since 40 is not above 35 + 5; with
  // TwoSpan 4 the limit is 39 and three come. OneBelow 101 lies above every roll.
  for (Case c : {Case{r + 1, 0, 1}, {r, 0, 2}, {r - 5, 5, 2}, {r - 5, 4, 3}, {101, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "OneBelow " << c.oneBelow << " TwoSpan " << c.twoSpan);
    EncounterRecord e = BattleData::Always(1, 4);
    e.OneBelow = static_cast<std::int16_t>(c.oneBelow);
    e.TwoSpan = static_cast<std::int16_t>(c.twoSpan);
    Game& g = Encounter(e, seed);
    EXPECT_EQ(g.MonsterCount, c.count);
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(g.MonsterSlots[slot].HP, slot <= c.count ? 10 : 0) << "slot " << slot;
      // Names at columns 4, 16 and 28.
      EXPECT_EQ(At(1, 12 * slot - 8).substr(0, 6), slot <= c.count ? "Beast4" : "~~~~~~");
    }
  }
}

TEST_F(SetUpTest, TheMonsterRollTakesTheFirstEntryWhoseRunningSumReachesIt) {
  const double seed = 5;
  int s = RollsOf(seed).firstMonster;
  // Makes s - 1 at least 1, so the entry before the expected one has a real chance and is passed
  // over only because its sum falls short.
  ASSERT_GE(s, 2);
  struct Case {
    std::vector<int> chances;
    int entry;
  };
  const std::vector<Case> cases{
      {{s, 0, 0, 0, 0}, 0},      // equal to the first sum
      {{s - 1, 1, 0, 0, 0}, 1},  // equal to the second
      {{s - 1, 0, 1, 0, 0}, 2},  // a chance of 0 is never taken
      {{0, 0, 0, 0, s - 1}, 0},  // beyond every sum: entry 0
      {{0, 0, 0, s - 1, 100}, 4},
  };
  for (const Case& c : cases) {
    EncounterRecord e = BattleData::Always(1, 0);
    for (int i = 0; i < kEncounterEntries; ++i) {
      // Entry i names monster 10 + i, so each entry gives a different number and none can be
      // mistaken for an empty slot's 0.
      e.MonsterNumber[i] = static_cast<std::int16_t>(10 + i);
      e.MonsterChance[i] = static_cast<std::int16_t>(c.chances[i]);
    }
    Game& g = Encounter(e, seed);
    EXPECT_EQ(g.SlotMonsterNumber[1], 10 + c.entry) << "chances for entry " << c.entry;
    EXPECT_EQ(g.MonsterSlots[1].Name.Trimmed(), "Beast" + std::to_string(10 + c.entry));
  }
}

TEST_F(SetUpTest, OnTileOneTheAreaReadsItsDeepWaterRecord) {
  constexpr int kArea = 12;
  data.encounters[kArea] = BattleData::Always(1, 1);
  data.encounters[kArea + 200] = BattleData::Always(1, 2);
  // Positions count two to a cell: the party at (10, 10) stands in cell (5, 5).
  world.Area(kArea).Set(5, 5, 1);
  Game& g = Start("", kArea);
  SetUpBattle(g, 0);
  EXPECT_EQ(g.SlotMonsterNumber[1], 2);
  g.pos.X = 12;  // cell (6, 5): plain ground
  SetUpBattle(g, 0);
  EXPECT_EQ(g.SlotMonsterNumber[1], 1);
}

TEST_F(SetUpTest, AFixedFightPutsMonsterKMinusOneAloneInSlotOne) {
  Game& g = Start();
  SetUpBattle(g, 1);
  EXPECT_EQ(g.MonsterCount, 1);
  EXPECT_EQ(g.SlotMonsterNumber[1], 0);
  EXPECT_EQ(g.MonsterSlots[1].Name.Trimmed(), "Beast0");       // record 1
  EXPECT_EQ(At(1, 5).substr(0, 7), "Beast0~");                 // one column right of slot 1's place
  EXPECT_EQ(Pixel(20 + kClearColumns, 15), MonsterColour(0));  // picture 0
  SetUpBattle(g, 8);
  EXPECT_EQ(g.SlotMonsterNumber[1], 7);
  // The last pixel of slot 1's picture: 20 + 89 across, row 114.
  EXPECT_EQ(Pixel(109, 114), MonsterColour(7));
}

TEST_F(SetUpTest, SlotsOfALargerBattleBeforeAreEmpty) {
  data.encounters[kBattleArea] = BattleData::Always(3, 3);
  data.encounters[kBattleArea + 1] = BattleData::Always(1, 4);
  Game& g = Start();
  SetUpBattle(g, 0);
  ASSERT_EQ(g.MonsterCount, 3);
  // The same game goes on, so whatever the battle of three left in slots 2 and 3 is still there
  // unless the set-up clears it.
  g.pos.Area = kBattleArea + 1;
  SetUpBattle(g, 0);
  EXPECT_EQ(g.MonsterCount, 1);
  for (int slot = 2; slot <= 3; ++slot) {
    const MonsterRecord& m = g.MonsterSlots[slot];
    EXPECT_EQ(g.SlotMonsterNumber[slot], 0);
    EXPECT_EQ(m.HP, 0);
    EXPECT_EQ(m.Agi, 0);
    EXPECT_EQ(m.Gold, 0);
    EXPECT_EQ(m.EXP, 0);
    int left = 20 + 95 * (slot - 1);
    EXPECT_EQ(At(1, 12 * slot - 8).substr(0, 6), "~~~~~~") << "no name in slot " << slot;
    EXPECT_NE(Pixel(left + 50, 60), MonsterColour(3)) << "no picture in slot " << slot;
    EXPECT_NE(Pixel(left, 11), kBarColour) << "no bar in slot " << slot;
  }
}

TEST_F(SetUpTest, TheBackgroundGoesByTheTileUnderThePartyAndTheArea) {
  struct Case {
    int tile, area, base;
  };
  // Two pictures belong to each base, and the variant roll picks between them. Tiles 7 and 16
  // depend on the area as well: 16 gives base 6 in area 86 but 8 in area 87.
  const std::vector<Case> cases{{22, 10, 2},         {24, 10, 4},  {26, 10, 6}, {79, 10, 6},
                                {28, 10, 8},         {23, 10, 10}, {7, 10, 6},  {16, 86, 6},
                                {16, 87, 8},         {17, 120, 8}, {7, 87, 8},  {1, 10, 0},
                                {kGroundTile, 10, 0}};
  const double seed = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tile " << c.tile << " area " << c.area);
    world.Area(c.area).Set(5, 5, c.tile);
    Game& g = Start("", c.area);
    g.chance.SeedRandom(seed);
    DrawBattleBackground(g);
    int shown = BackgroundColour(c.base + RollsOf(seed).variant);
    EXPECT_EQ(Pixel(150, 60), shown);
    EXPECT_EQ(Pixel(0, 0), shown);
    EXPECT_EQ(Pixel(306, 126), shown);
    EXPECT_NE(Pixel(307, 60), shown);  // 307 columns and 127 rows only
    EXPECT_NE(Pixel(150, 127), shown);
  }
  // Both variants come up.
  std::set<int> seen;
  for (int seed2 = 1; seed2 <= 20; ++seed2) seen.insert(RollsOf(seed2).variant);
  EXPECT_EQ(seen.size(), 2u);
}

// A host that keeps every frame it is shown.
class RecordingHost : public HeadlessHost {
 public:
  RecordingHost() : HeadlessHost({}) {}
  void Present(const Frame& frame) override {
    HeadlessHost::Present(frame);
    frames.push_back(frame);
  }
  std::vector<Frame> frames;
};

TEST_F(SetUpTest, TheBackgroundIsSeenBuildingUpInTenSweepsOfEveryNinthRow) {
  // Called for the files it writes; the game under test is a second one, built on the recording
  // host.
  Start();
  RecordingHost host;
  Game g(host, world.Dir());
  LoadTileImages(g);
  PlaceWalker(g, kBattleArea, kBattleX, kBattleY);
  // Shows what is already drawn and then drops those frames, so that only the background's own are
  // counted.
  g.display.PresentIfChanged();
  host.frames.clear();
  DrawBattleBackground(g);
  ASSERT_EQ(host.frames.size(), 10u);
  int colour = host.frames[9].pixels[60 * kScreenWidth + 150];
  ASSERT_TRUE(colour == BackgroundColour(0) || colour == BackgroundColour(1));
  auto drawn = [&](int sweep, int y) {
    return host.frames[sweep].pixels[y * kScreenWidth + 150] == colour;
  };
  // Sweep p draws rows p, 9 + p, ..., 117 + p; so row 126 comes only with the last sweep.
  for (int y = 0; y <= 126; ++y) {
    // Row 60 is 6 + 9 x 6, so it appears in sweep 6. Row 126 would be the fifteenth row of sweep
    // 0, which stops after fourteen at 117; sweep 9 reaches it as 9 + 117.
    int first = y / 9 <= 13 ? y % 9 : 9;
    for (int sweep = 0; sweep < 10; ++sweep) {
      EXPECT_EQ(drawn(sweep, y), sweep >= first) << "sweep " << sweep << " row " << y;
    }
  }
}

TEST_F(SetUpTest, TheScreenHasThePartyPanelTheFrameAndTheSeparatorInThePlayersColours) {
  data.encounters[kBattleArea] = BattleData::Always(1, 2);
  Game& g = Start();
  g.state.BorderColour = 40;
  g.state.BorderStep = 2;
  g.party[2].HP = 7;
  g.party[3].MP = 0;
  SetUpBattle(g, 0);
  EXPECT_EQ(Pixel(150, 160), 46);  // the separator, over the headings: the third ring's colour
  EXPECT_EQ(Row(22), "~Aldo        100 / 100     20 / 20   ~~ ");
  EXPECT_EQ(Row(23), "~Brena       7 / 100       20 / 20   ~~ ");
  EXPECT_EQ(Row(24), "~Corwin      100 / 100     0 / 20    ~~ ");
  EXPECT_EQ(Ink(22, 2), 123);  // the panel in the text colour
  EXPECT_EQ(Ink(1, 4), 123);   // the monster's name too
  DrawBattleStatus(g);         // the headings again, now over the separator between them
  EXPECT_EQ(Row(21), "~Name~~~~~~~~HitPoints~~~~MagicPoints~~ ");
  EXPECT_EQ(Ink(21, 2), 113);
  for (int ring = 1; ring <= 4; ++ring) {
    // Ring 1 is the outermost, at row 123 and column 306; each ring further in adds one BorderStep
    // to the colour.
    EXPECT_EQ(Pixel(150, 122 + ring), 40 + 2 * ring) << "ring " << ring;
    EXPECT_EQ(Pixel(307 - ring, 140), 40 + 2 * ring) << "ring " << ring;
  }
  EXPECT_EQ(Pixel(150, 126 + 5), 0);  // the message area is black
  EXPECT_EQ(g.display.TextColour(), 123);
}

TEST_F(SetUpTest, AnHpBarIs91PixelsWhenFullAndEmptyWithoutHitPoints) {
  struct Case {
    int slot, hp, maxHp, right;  // right edge of the bar, -1 for none
  };
  // The right edge is left + 90 x hp / maxHp, inclusive, hence 91 pixels when full. Slot 3 at 5 of
  // 10 ends at 210 + 45 = 255. Halves go to the even neighbour, so 1 of 180 rounds down in slot 1
  // and up in slot 2.
  const std::vector<Case> cases{
      {1, 10, 10, 110}, {2, 10, 10, 205}, {3, 5, 10, 255},
      {1, 1, 180, 20},                                    // 20.5 goes to the even 20
      {2, 1, 180, 116},                                   // 115.5 goes to the even 116
      {1, 0, 10, -1},   {1, -5, 10, -1},  {1, 5, 0, -1},  // no hit points to measure against
  };
  Game& g = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " " << c.hp << "/" << c.maxHp);
    int left = 20 + 95 * (c.slot - 1);
    // Colour 7 beforehand tells the bar's blackened remainder from pixels it must not touch.
    g.display.FillRect(0, 10, 319, 12, 7);
    DrawHpBar(g, c.slot, c.hp, c.maxHp);
    for (int x = left; x <= left + 90; ++x) {
      EXPECT_EQ(Pixel(x, 11), x <= c.right ? kBarColour : 0) << "x " << x;
    }
    EXPECT_EQ(Pixel(left - 1, 11), 7);
    EXPECT_EQ(Pixel(left + 91, 11), 7);
    EXPECT_EQ(Pixel(left, 13), Pixel(left, 14));  // three rows high: 10 to 12
  }
}

TEST_F(SetUpTest, APictureLeavesTheBackgroundUnderItsClearBytesAndIsErasedToBlack) {
  Game& g = Start();
  g.display.FillRect(0, 0, 319, 199, 9);
  // EraseMonster is given only the slot, so the slot's monster number is filled in by hand here.
  g.SlotMonsterNumber[2] = 4;
  DrawMonster(g, 4, 2);
  EXPECT_EQ(Pixel(115 + kClearColumns - 1, 50), 9);
  EXPECT_EQ(Pixel(115 + kClearColumns, 15), MonsterColour(4));
  EXPECT_EQ(Pixel(115 + 89, 114), MonsterColour(4));
  EXPECT_EQ(Pixel(115 + 90, 114), 9);
  EXPECT_EQ(Pixel(150, 115), 9);
  EraseMonster(g, 2);
  // Erasing follows the picture's shape: the clear columns keep the background, and only drawn
  // pixels turn black.
  EXPECT_EQ(Pixel(115 + kClearColumns - 1, 50), 9);
  EXPECT_EQ(Pixel(115 + kClearColumns, 15), 0);
  EXPECT_EQ(Pixel(115 + 89, 114), 0);
}

TEST_F(SetUpTest, AMonsterTheFilesDoNotHoldIsADataError) {
  for (int monster : {15, -1}) {
    EncounterRecord e = BattleData::Always(1, monster);
    data.encounters[kBattleArea] = e;
    Game& g = Start();
    EXPECT_THROW(SetUpBattle(g, 0), DataError) << "monster " << monster;
    // Fixed fight 16 means monster number 15, one past the last record.
    EXPECT_THROW(SetUpBattle(g, 16), DataError);
  }
  data.monsters.push_back(PlainMonster("Pictureless", 5));  // a record beyond the pictures
  Game& g = Start();
  // Cut after Start has written the files: record 15 now exists, but the picture file ends after
  // picture 14.
  std::filesystem::resize_file(world.Dir() / "monster.dat", 15 * kMonsterPictureSize);
  EXPECT_THROW(SetUpBattle(g, 16), DataError);
}

}  // namespace
}  // namespace halfstep
