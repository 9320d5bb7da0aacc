#include "battle/battle_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "party/inventory.h"
#include "party/party_test_game.h"
#include "shell/exploration.h"

namespace halfstep {
namespace {

constexpr int kHerb = 1, kTonic = 2, kCoin = 71, kPearl = 70;

// The victory screen on its own: slots filled by hand, the party without the experience for a
// level, and keys enough for its waits.
struct VictoryGame : PartyTestGame {
  explicit VictoryGame(const std::string& keys = "a") : PartyTestGame(keys) {
    SetItem(kHerb, "Herb", kKindUsable, 1, 1);
    SetItem(kTonic, "Tonic", kKindUsable, 1, 1);
    SetItem(kCoin, "Monster Coin", 0, 0, 0);
    for (int k = 1; k <= 3; ++k) game.party[k].EXPNext = 50;
    // The coin's roll: the seed's first draw misses it.
    game.chance.SeedRandom(SeedWhere([](Chance& c) { return c.Whole(1, 5000) != 666; }));
  }
  MonsterRecord& Slot(int s) { return game.MonsterSlots[s]; }
  std::string From(int r, int c) const { return Row(r).substr(c - 1); }
};

std::string Found(const std::string& name) {
  return "You found the " + name + std::string(16 - name.size(), ' ');
}

TEST(ShowVictory, GoldAndExperienceAreSummedOverTheThreeSlots) {
  VictoryGame t;
  int golds[] = {10, 20, 0}, exps[] = {5, 5, 5};
  for (int s = 1; s <= 3; ++s) {
    t.Slot(s).Gold = static_cast<std::int16_t>(golds[s - 1]);
    t.Slot(s).EXP = static_cast<std::int16_t>(exps[s - 1]);
  }
  t.game.state.Gold = 100;
  t.game.party[2].HP = 0;
  ShowVictory(t.game, 3);
  EXPECT_EQ(t.From(5, 8).substr(0, 23), "You defeated the enemy!");
  EXPECT_EQ(t.From(6, 8).substr(0, 16), "EXP gained:  15 ");
  EXPECT_EQ(t.From(7, 8).substr(0, 17), "Gold gained:  30 ");
  EXPECT_EQ(t.game.state.Gold, 130);
  EXPECT_EQ(t.game.party[1].EXP, 15);
  EXPECT_EQ(t.game.party[2].EXP, 0);  // the fallen gain nothing
  EXPECT_EQ(t.game.party[3].EXP, 15);
  // A frame of eight rings in the border colours on a cleared screen.
  EXPECT_EQ(t.game.display.GetPixel(150, 13), 25);
  EXPECT_EQ(t.game.display.GetPixel(150, 20), 18);
  EXPECT_EQ(t.game.display.GetPixel(5, 5), 0);
  EXPECT_EQ(t.host.KeysLeft(), 0u);
}

TEST(ShowVictory, DropsAreAnnouncedOnTheirOwnRowsAndAddedWhileTheyFit) {
  struct Case {
    std::string name;
    int count;
    std::vector<int> chances;  // DropChance1 and DropChance2 of slots 1..3
    int herbsHeld;
    std::vector<std::string> rows;  // from row 17
    int herbsAfter, tonicsAfter;
  };
  const std::vector<Case> cases{
      {"both rolls of 100", 1, {100, 100, 0, 0, 0, 0}, 0, {Found("Herb"), Found("Herb")}, 2, 0},
      {"rolls of 0", 1, {0, 0, 100, 100, 0, 0}, 0, {}, 0, 0},
      {"two monsters",
       2,
       {100, 100, 100, 100, 0, 0},
       3,
       {Found("Herb"), Found("Herb"), Found("Tonic"), Found("Tonic")},
       5,
       2},
      {"a full slot", 1, {100, 0, 0, 0, 0, 0}, 99, {Found("Herb")}, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VictoryGame t;
    for (int s = 1; s <= 3; ++s) {
      t.Slot(s).DropItem = s == 1 ? kHerb : kTonic;
      t.Slot(s).DropChance1 = static_cast<std::int16_t>(c.chances[2 * (s - 1)]);
      t.Slot(s).DropChance2 = static_cast<std::int16_t>(c.chances[2 * (s - 1) + 1]);
    }
    if (c.herbsHeld > 0) t.Hold(5, kHerb, c.herbsHeld);
    ShowVictory(t.game, c.count);
    for (std::size_t i = 0; i < 5; ++i) {
      std::string row = t.From(17 + static_cast<int>(i), 8).substr(0, 30);
      EXPECT_EQ(row, i < c.rows.size() ? c.rows[i] : std::string(30, ' ')) << "row " << 17 + i;
    }
    int herbs = FindItemSlot(t.game, kHerb), tonics = FindItemSlot(t.game, kTonic);
    EXPECT_EQ(herbs == kNotHeld ? 0 : t.game.state.InvQty[herbs], c.herbsAfter);
    EXPECT_EQ(tonics == kNotHeld ? 0 : t.game.state.InvQty[tonics], c.tonicsAfter);
  }
}

TEST(ShowVictory, AFindWithNoRoomIsAnnouncedAndNotAdded) {
  VictoryGame t;
  for (int s = 1; s <= kLastUsableSlot; ++s) t.Hold(s, kPearl, 1);
  t.Hold(90, 0, 0);
  t.Slot(1).DropItem = kHerb;
  t.Slot(1).DropChance1 = t.Slot(1).DropChance2 = 100;
  StateBlock before = t.game.state;
  ShowVictory(t.game, 1);
  EXPECT_EQ(t.From(17, 8).substr(0, 30), Found("Herb"));
  EXPECT_EQ(t.From(18, 8).substr(0, 20), std::string(kNoRoomText) + " ");
  EXPECT_EQ(t.From(19, 8).substr(0, 30), Found("Herb"));
  EXPECT_EQ(t.From(20, 8).substr(0, 20), std::string(kNoRoomText) + " ");
  EXPECT_EQ(t.game.state.InvId, before.InvId);
  EXPECT_EQ(t.game.state.InvQty, before.InvQty);
}

TEST(ShowVictory, TheRareCoinIsAddedHoweverManyAreHeld) {
  const double seed = SeedWhere([](Chance& c) { return c.Whole(1, 5000) == 666; });
  struct Case {
    int held;  // coins in slot 4 before, -1 for an inventory with no room
    int after;
    const char* row9;
  };
  for (Case c : {Case{0, 1, ""}, Case{99, 100, ""}, Case{-1, 0, "No room to carry it"}}) {
    VictoryGame t;
    if (c.held > 0) t.Hold(4, kCoin, c.held);
    if (c.held < 0) {
      for (int s = 1; s <= kLastUsableSlot; ++s) t.Hold(s, kPearl, 1);
    }
    t.game.chance.SeedRandom(seed);
    ShowVictory(t.game, 1);
    EXPECT_EQ(t.From(8, 8).substr(0, 24), "You found a special coin");
    EXPECT_EQ(t.From(9, 8).substr(0, std::string(c.row9).size()), c.row9);
    int slot = FindItemSlot(t.game, kCoin);
    EXPECT_EQ(slot == kNotHeld ? 0 : t.game.state.InvQty[slot], c.after) << "held " << c.held;
  }
}

TEST(ShowVictory, EveryMemberWithTheExperienceRisesOnceTheFallenToo) {
  VictoryGame t("a a");
  t.game.party[2].HP = 0;
  t.game.party[2].EXP = 120;  // more than twice the threshold: still one level
  t.Slot(1).EXP = 10;
  ShowVictory(t.game, 1);
  EXPECT_EQ(t.game.party[1].Level, 1);
  EXPECT_EQ(t.game.party[2].Level, 2);
  EXPECT_EQ(t.game.party[2].EXP, 70);
  EXPECT_EQ(t.host.KeysLeft(), 0u);  // the level-up's wait and the screen's
}

class BattleEndTest : public BattleTest {};

TEST_F(BattleEndTest, AWonBattleShowsTheRewardsThenTheMapWithoutTheFramesEdges) {
  Game& g = Start("a a a a");  // Fight, slot 1, its message, the victory screen
  g.party[1].PowerFactor = 3;
  Battle();
  EXPECT_EQ(g.BattleOutcome, 2);
  EXPECT_EQ(host().KeysLeft(), 0u);
  EXPECT_EQ(Pixel(150, 60), TileColour(kGroundTile));
  EXPECT_EQ(Pixel(306, 60), 0);   // the victory frame's outer ring, which no tile covers
  EXPECT_EQ(Pixel(150, 190), 0);  // below the map
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.party[k].PowerFactor, 1);
}

TEST_F(BattleEndTest, AnAttackOnAllThatFellsTheLastMemberEndsInDefeatOverTheBattlePicture) {
  MonsterRecord dragon = PlainMonster("Dragon", 500);
  dragon.Agi = 99;
  dragon.Skill1Name.Set("Fire Breath");
  dragon.Skill1Chance = 101;
  dragon.Skill1Min = dragon.Skill1Max = 150;
  data.monsters = {dragon};
  Game& g = Start("a a");  // the attack's message, then the defeat
  g.party[2].PowerFactor = 3;
  g.party[3].HP = 0;
  Battle();
  EXPECT_EQ(g.BattleOutcome, 3);
  EXPECT_EQ(host().KeysLeft(), 0u);
  EXPECT_EQ(At(5, 5).substr(0, 15), "You played hard");
  EXPECT_EQ(At(6, 6).substr(0, 18), "But you died hard ");
  EXPECT_EQ(At(11, 7).substr(0, 20), "press any key to end");
  EXPECT_EQ(Ink(5, 5), 113);
  EXPECT_NE(Pixel(150, 60), TileColour(kGroundTile));  // no map
  EXPECT_EQ(Pixel(150, 185), 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.party[k].PowerFactor, 1);
}

TEST_F(BattleEndTest, TheVictoryScreenPrintsInTheColourInForce) {
  // After an ordinary last turn the party panel has left the text colour.
  Start("a a a");  // Fight, slot 1, the blow's message; the victory screen waits
  Battle();
  EXPECT_EQ(At(5, 8).substr(0, 23), "You defeated the enemy!");
  EXPECT_EQ(Ink(5, 8), 123);
  // A fallen party facing a monster that came without hit points: the one end of turn shows the
  // defeat text in the title colour and then finds the monsters beaten too.
  data.monsters = {PlainMonster("Husk", 0)};
  Game& h = Start("a");  // the defeat text; the victory screen waits
  for (int k = 1; k <= 3; ++k) h.party[k].HP = 0;
  Battle(1);
  EXPECT_EQ(h.BattleOutcome, 2);
  EXPECT_EQ(At(5, 8).substr(0, 23), "You defeated the enemy!");
  EXPECT_EQ(Ink(5, 8), 113);
  EXPECT_EQ(Ink(6, 8), 113);
}

TEST_F(BattleEndTest, AWonRandomBattleContinuesTheWalkWithAFreshCountdown) {
  auto walk = [&](const std::string& keys) -> Game& {
    Game& g = Start(keys);
    PlayUntilScriptEnds(g, ExplorationLoop);
    return g;
  };
  const int start = walk("").state.EncounterCountdown;
  std::string steps;
  for (int i = 0; i < start; ++i) steps += i % 2 == 0 ? "right " : "left ";
  // Fight, slot 1, the blow's message, the victory screen.
  Game& g = walk(steps + "a a a a");
  EXPECT_EQ(g.BattleOutcome, 2);
  EXPECT_EQ(host().KeysLeft(), 0u);
  EXPECT_GE(g.state.EncounterCountdown, 3);
  EXPECT_LE(g.state.EncounterCountdown, 45);
  // The map is back with the walker where the battle found it.
  int x = start % 2 == 0 ? kBattleX : kBattleX + 1;
  EXPECT_EQ(g.pos.X, x);
  EXPECT_EQ(Pixel(150, 150), TileColour(kGroundTile));
  EXPECT_EQ(PatchCentre(g, x, kBattleY) - g.pos.AnimFrame, 29 + g.pos.Facing);
}

}  // namespace
}  // namespace halfstep
