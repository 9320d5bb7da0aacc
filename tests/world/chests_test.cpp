// Chests: what they show and give, the lower-case a that closes them, the guardians and the
// ending. The guardians are fought through a stand-in battle whose outcome each test arranges.
#include "world/chests.h"

#include <gtest/gtest.h>

#include "data/data_error.h"
#include "party/inventory.h"
#include "world/ending.h"
#include "world/story_world.h"

namespace halfstep::story {
namespace {

constexpr int kChestX = 10, kChestY = 8;
constexpr int kChest = 3;
// No monster guards this item, so a test that keeps the default item sees no fight.
constexpr int kPlainItem = 45;

// Sets up one chest with the party standing on it. The constructor adds the chest's record before
// the game is started, and Start must run before Open, which works on the game that Start creates.
class ChestTest : public testing::Test {
 protected:
  ChestTest() { w.Chest(kChestX, kChestY, std::to_string(kChest)); }

  // Each call replaces the host and the game, so a reference from an earlier call is no longer
  // valid. Item 0 gets a name too, because an emptied chest holds 0 and its box shows that name.
  Game& Start(const std::string& keys, int item = kPlainItem) {
    host = std::make_unique<WatchingHost>(keys);
    g = w.Start(*host, kChestX, kChestY);
    g->items[0].Name.Set("nothing");
    g->items[kPlainItem].Name.Set("Iron Lantern");
    g->items[33].Name.Set("Dawnblade");
    g->state.ChestItem[kChest] = static_cast<std::int16_t>(item);
    return *g;
  }
  void Open() { OpenChest(*g, battle.AsFight()); }

  StoryWorld w;
  // Members are destroyed in reverse order, so the game goes before the host it was started with.
  std::unique_ptr<WatchingHost> host;
  std::unique_ptr<Game> g;
  ArrangedBattle battle;
};

TEST_F(ChestTest, ShowsWhatItHoldsAndGivesItOnce) {
  Game& game = Start("idle a idle a");
  Open();
  ASSERT_EQ(host->seenAtKeys.size(), 1u);
  const std::string& seen = host->seenAtKeys[0];
  EXPECT_EQ(RowOf(seen, 4).substr(11, 16), "You have found..");
  EXPECT_EQ(RowOf(seen, 5).substr(11, 16), " Iron Lantern   ");
  EXPECT_EQ(game.state.InvId[1], kPlainItem);
  EXPECT_EQ(game.state.InvQty[1], 1);
  EXPECT_EQ(game.state.ChestItem[kChest], 0);
  EXPECT_EQ(game.display.GetPixel(153, 42), TileColour(kGroundTile));  // the box is gone

  // The second visit finds item 0 and gives nothing.
  auto inventory = game.state.InvQty;
  Open();
  EXPECT_EQ(RowOf(host->seenAtKeys[1], 5).substr(11, 16), " nothing        ");
  EXPECT_EQ(game.state.InvQty, inventory);
  EXPECT_TRUE(battle.fought.empty());
}

TEST_F(ChestTest, TheHeadingIsInTheTitleColourAndTheNameInTheTextColour) {
  Game& game = Start("");
  // With no keys the script runs out while the box waits, which leaves the box on the screen to be
  // examined. The name is read at column 13, not 12, because its line starts with a space.
  EXPECT_FALSE(Finishes(game, [this](Game&) { Open(); }));
  EXPECT_EQ(CellColours(game, 4, 12), std::vector<int>{kTitleColour});
  EXPECT_EQ(CellColours(game, 5, 13), std::vector<int>{kTextColour});
}

TEST_F(ChestTest, AnItemAlreadyHeldGoesToItsSlot) {
  Game& game = Start("a");
  // Slot 2 is free and comes before slot 6, so the item must be looked for in the slots already in
  // use before a free one is taken.
  game.state.InvId[1] = 2, game.state.InvQty[1] = 1;
  game.state.InvId[6] = kPlainItem, game.state.InvQty[6] = 3;
  Open();
  EXPECT_EQ(game.state.InvQty[6], 4);
  EXPECT_EQ(game.state.InvQty[2], 0);
  EXPECT_EQ(game.state.ChestItem[kChest], 0);
}

// Item 33 is guarded by monster 54. The fight follows the opening of the box, not the taking of
// the item, so it comes even though the count stays at 99.
TEST_F(ChestTest, NinetyNineHeldLeavesTheItemInTheChestAndStillWakesItsGuardian) {
  Game& game = Start("idle a", 33);
  game.state.InvId[4] = 33, game.state.InvQty[4] = 99;
  Open();
  EXPECT_EQ(RowOf(host->seenAtKeys[0], 7).substr(12, 15), "But you're full");
  EXPECT_EQ(game.state.InvQty[4], 99);
  EXPECT_EQ(game.state.ChestItem[kChest], 33);
  EXPECT_EQ(battle.fought, std::vector<int>{54});
}

TEST_F(ChestTest, WithNoFreeSlotTheItemStaysInTheChestAndThePartyIsTold) {
  Game& game = Start("idle a");
  for (int s = 1; s <= kLastUsableSlot; ++s) {
    // The ids run from 1 to 20, so no slot is free and none already holds item 45, which could
    // otherwise be added to its count.
    game.state.InvId[s] = static_cast<std::int16_t>(1 + s % 20);
    game.state.InvQty[s] = 1;
  }
  auto ids = game.state.InvId;
  auto quantities = game.state.InvQty;
  Open();
  const std::string& seen = host->seenAtKeys[0];
  EXPECT_EQ(RowOf(seen, 7).substr(12, 15), "No room to     ");
  EXPECT_EQ(RowOf(seen, 8).substr(12, 15), "carry it       ");
  EXPECT_EQ(game.state.ChestItem[kChest], kPlainItem);
  EXPECT_EQ(game.state.InvId, ids);
  EXPECT_EQ(game.state.InvQty, quantities);
}

TEST_F(ChestTest, OnlyTheLowerCaseAClosesTheBox) {
  Game& game = Start("A enter s w space W esc");
  // All seven keys are used up and the box is still waiting, so not even A or esc closes it.
  EXPECT_FALSE(Finishes(game, [this](Game&) { Open(); }));
  EXPECT_EQ(host->KeysLeft(), 0u);
  Start("A enter a");
  // The second Start destroyed the game that the local reference names, so *g is used from here
  // on.
  EXPECT_TRUE(Finishes(*g, [this](Game&) { Open(); }));
  EXPECT_EQ(host->KeysLeft(), 0u);
}

TEST_F(ChestTest, AChestNoRecordCoversStaysShut) {
  Game& game = Start("a a");
  // One step to the side is enough to leave the record's reach. No key is read, no pixel changes
  // and the item stays where it is.
  game.pos.X = kChestX + 1;
  Frame before = game.display.CurrentFrame();
  Open();
  EXPECT_EQ(host->KeysLeft(), 2u);
  EXPECT_EQ(game.display.CurrentFrame().pixels, before.pixels);
  EXPECT_EQ(game.state.ChestItem[kChest], kPlainItem);
  EXPECT_EQ(game.state.InvQty[1], 0);
}

void NoFight(Game&, int) {}

TEST(ChestNumbers, AreRoundedTiesToEvenAndMustNameOneOfTheTwentyFiveChests) {
  struct Case {
    const char* number;
    int chest;  // -1: a data error
  };
  for (Case c : {Case{"2.5", 2}, {"3.5", 4}, {"24.4", 24}, {"24.6", -1}, {"25", -1}, {"-1", -1}}) {
    SCOPED_TRACE(c.number);
    StoryWorld w;
    w.Chest(kChestX, kChestY, c.number);
    WatchingHost host("a");
    auto g = w.Start(host, kChestX, kChestY);
    // Every chest holds a different item, its own number plus one, so the item received tells
    // which chest was opened: for 2.5, slot 1 holds 3.
    for (int k = 0; k < kChestCount; ++k) g->state.ChestItem[k] = static_cast<std::int16_t>(k + 1);
    if (c.chest < 0) {
      EXPECT_THROW(OpenChest(*g, NoFight), DataError);
      continue;
    }
    OpenChest(*g, NoFight);
    EXPECT_EQ(g->state.ChestItem[c.chest], 0);
    EXPECT_EQ(g->state.InvId[1], c.chest + 1);
  }
}

TEST_F(ChestTest, GuardedItemsBringTheirGuardianAfterTheBoxCloses) {
  struct Case {
    int item, monster;  // monster 0: nobody guards it
  };
  for (Case c : {Case{72, 1},
                 {33, 54},
                 {34, 52},
                 {35, 56},
                 {59, 51},
                 {69, 54},
                 {48, 53},
                 {kPlainItem, 0},
                 {71, 0},
                 {0, 0}}) {
    SCOPED_TRACE(c.item);
    // The fixture lives through the whole loop, so the fights recorded for the previous case must
    // be dropped.
    battle = ArrangedBattle();
    Game& game = Start("a", c.item);
    Open();
    EXPECT_EQ(battle.fought, c.monster ? std::vector<int>{c.monster} : std::vector<int>{});
    // The shard item marks the scene of area 65 as ready, before its fight.
    EXPECT_EQ(game.state.StoryFlag[0], c.item == 72 ? 1 : 0);
    if (c.item == 72) {
      // The flags as they stood when the fight began prove the order; reading the state after Open
      // would only show that the flag was set at some point.
      ASSERT_EQ(battle.flagsAtFight.size(), 1u);
      EXPECT_EQ(battle.flagsAtFight[0][0], 1);
    }
    EXPECT_EQ(game.display.GetPixel(153, 42), TileColour(kGroundTile));
  }
}

TEST_F(ChestTest, ALostGuardianFightReturnsWithThePartyFallen) {
  battle.outcome = 3;
  Game& game = Start("a", 34);
  Open();
  EXPECT_EQ(game.BattleOutcome, 3);
  // The item is taken out before the fight, so losing does not put it back. Open returns normally
  // and the loss shows only in BattleOutcome.
  EXPECT_EQ(game.state.ChestItem[kChest], 0);
}

TEST_F(ChestTest, TheLastGuardedItemEndsTheGameWhateverItsFightsOutcome) {
  for (int outcome : {1, 2, 3}) {
    SCOPED_TRACE(outcome);
    battle = ArrangedBattle();
    // This must follow the reset above, which would otherwise wipe it out.
    battle.outcome = outcome;
    // The a closes the box and each x passes one of the five ending pictures, so the script is
    // used up exactly when the program ends.
    Game& game = Start("a x x x x x", 73);
    EXPECT_THROW(Open(), ProgramEnded);
    EXPECT_EQ(battle.fought, std::vector<int>{57});
    EXPECT_EQ(host->KeysLeft(), 0u);
    EXPECT_EQ(game.state.InvId[1], 73);
  }
}

TEST(PlayEnding, ShowsFivePicturesEachUntilAKeyThenEndsTheProgram) {
  // The picture numbers in the order shown. After k keys the entry at index k is on the screen, so
  // two keys leave picture 1 there.
  const int pictures[] = {9, 0, 1, 2, 10};
  for (int keys = 0; keys <= 5; ++keys) {
    SCOPED_TRACE(keys);
    StoryWorld w;
    std::string script;
    for (int k = 0; k < keys; ++k) script += "x ";
    WatchingHost host(script);
    auto g = w.Start(host);
    // A colour other than the 158 expected below shows that PlayEnding sets it itself.
    g->display.SetTextColour(1);
    bool ended = false;
    try {
      PlayEnding(*g);
    } catch (const ScriptEnded&) {
    } catch (const ProgramEnded&) {
      ended = true;
    }
    EXPECT_EQ(ended, keys == 5);
    // After five keys no picture is waiting, and index 5 would be past the end of the array.
    if (ended) continue;
    const Display& d = g->display;
    EXPECT_EQ(d.GetPixel(0, 0), FixturePicturePixel(pictures[keys], 0));
    // A picture fills rows 0 to 165, so this is its last pixel, at offset 165 * 320 + 319 = 53119.
    EXPECT_EQ(d.GetPixel(319, 165), FixturePicturePixel(pictures[keys], 165 * 320 + 319));
    EXPECT_EQ(d.GetPixel(0, 166), 0);  // the screen was cleared first
    EXPECT_EQ(d.TextColour(), 158);
  }
}

}  // namespace
}  // namespace halfstep::story
