/*
 * Calls the item rules directly, without a menu or keys, and checks the member's statistics, the
 * slot's quantity and the printed text. An accepted use costs one item even when no statistic
 * changes, while a field refusal costs none. Field messages are read from row 9, battle ones from
 * rows 17 to 20.
 */
#include "party/item_use.h"

#include <gtest/gtest.h>

#include <string>

#include "party_test_game.h"

namespace halfstep {
namespace {

class ItemUseTest : public testing::Test {
 protected:
  void SetUp() override {
    // Equal power bounds fix the random amount, so the tests can expect exact values; the
    // arguments after the name are kind, least and greatest power.
    t_.SetItem(1, "Herb", 1, 30, 30);
    t_.SetItem(4, "Mint", 1, 50, 50);
    t_.SetItem(7, "Elixir", 1, 20, 20);
    t_.SetItem(8, "Phoenix Down", 1, 25, 25);
    t_.SetItem(12, "Heart Seed", 1, 0, 0);
    t_.SetItem(20, "Pebble", 1, 0, 0);
  }
  Game& g() { return t_.game; }
  PartyTestGame t_;
};

TEST_F(ItemUseTest, RestoringItemsAddTheirAmountAndHoldToTheMaximum) {
  t_.Hold(1, 1, 2);
  UseItem(g(), 1, 2, UseMode::Field);
  EXPECT_EQ(g().party[2].HP, 80);
  EXPECT_EQ(g().state.InvQty[1], 1);
  UseItem(g(), 1, 2, UseMode::Field);
  EXPECT_EQ(g().party[2].HP, 100);  // 110 held to MaxHP
  EXPECT_EQ(g().state.InvId[1], 0);
  EXPECT_EQ(g().state.InvQty[1], 0);

  t_.Hold(2, 4, 1);
  UseItem(g(), 2, 1, UseMode::Field);
  // 10 + 50 would be 60, but MP is held to MaxMP, 40.
  EXPECT_EQ(g().party[1].MP, 40);
}

TEST_F(ItemUseTest, ItemSevenDrawsOneAmountForBoth) {
  t_.Hold(1, 7, 1);
  UseItem(g(), 1, 3, UseMode::Battle);
  EXPECT_EQ(g().party[3].HP, 70);
  EXPECT_EQ(g().party[3].MP, 30);
  EXPECT_EQ(t_.Row(19).substr(8, 21), "Corwin fully recovers");
}

TEST_F(ItemUseTest, TheReviveHelpsOnlyTheFallen) {
  // BattleActor supplies the name in the battle line on row 17; the target is the separate member
  // argument.
  g().BattleActor = 1;
  t_.Hold(1, 8, 1);
  UseItem(g(), 1, 2, UseMode::Field);  // Brena is alive
  EXPECT_EQ(t_.Row(9).substr(2, 12), "I'm not dead");
  EXPECT_EQ(g().state.InvQty[1], 1);

  g().party[2].HP = 0;
  UseItem(g(), 1, 2, UseMode::Battle);
  EXPECT_EQ(g().party[2].HP, 25);
  EXPECT_EQ(g().state.InvQty[1], 0);
  EXPECT_EQ(t_.Row(17).substr(8, 27), "Aldo uses Phoenix Down     ");
  EXPECT_EQ(t_.Row(19).substr(8, 23), "Brena revives regaining");
  EXPECT_EQ(t_.Row(20).substr(8, 9), " 25  life");
}

// Only HP of exactly 0 counts as fallen and only HP above 0 as alive: a member below 0 (which
// only a hand-made state holds) is refused by neither rule, so every item acts on it.
TEST_F(ItemUseTest, AMemberBelowZeroHPIsRefusedByNeitherRule) {
  for (int item : {8, 1}) {
    SCOPED_TRACE(item);
    g().party[2].HP = -5;
    t_.Hold(1, item, 1);
    UseItem(g(), 1, 2, UseMode::Field);
    EXPECT_EQ(t_.Row(9).substr(2, 14), std::string(14, ' '));
    // The amount is added to -5, not to 0: 25 gives 20 for the revive and 30 gives 25 for the
    // Herb.
    EXPECT_EQ(g().party[2].HP, item == 8 ? 20 : 25);
    EXPECT_EQ(g().state.InvQty[1], 0);
  }
}

TEST_F(ItemUseTest, EveryOtherItemRefusesTheFallen) {
  g().party[1].HP = 0;
  t_.Hold(1, 1, 1);
  UseItem(g(), 1, 1, UseMode::Field);
  EXPECT_EQ(t_.Row(9).substr(2, 9), "It's dead");
  EXPECT_EQ(g().party[1].HP, 0);
  EXPECT_EQ(g().state.InvQty[1], 1);
  g().BattleActor = 2;
  UseItem(g(), 1, 1, UseMode::Battle);
  EXPECT_EQ(t_.Row(19).substr(9, 16), "but Aldo is dead");
}

TEST_F(ItemUseTest, PermanentGainsNeverWrapPastTheLimit) {
  g().party[1].MaxHP = 32760;
  t_.Hold(1, 12, 50);
  // Each gain is at least 1, so ten of them reach the limit from 32760 whatever is drawn. A gain
  // cut short by the limit still costs an item, which leaves 40 of 50.
  for (int i = 0; i < 10; ++i) UseItem(g(), 1, 1, UseMode::Field);
  EXPECT_EQ(g().party[1].MaxHP, 32767);
  EXPECT_EQ(g().state.InvQty[1], 40);
}

TEST_F(ItemUseTest, AnItemWithNoEffectIsUsedUpSaying) {
  g().BattleActor = 3;
  t_.Hold(5, 20, 1);
  PartyMember before = g().party[2];
  UseItem(g(), 5, 2, UseMode::Battle);
  EXPECT_EQ(g().party[2], before);
  EXPECT_EQ(g().state.InvQty[5], 0);
  EXPECT_EQ(t_.Row(19).substr(8, 12), "Brena gained");
  EXPECT_EQ(t_.Row(20).substr(8, 10), "          ");
}

TEST_F(ItemUseTest, GainItemsRaiseTheirStatisticAndNameIt) {
  // range is the largest gain allowed, the smallest being 1, and field points at the statistic the
  // item must raise, so one loop serves five items.
  struct Case {
    int item, range;
    std::int16_t PartyMember::*field;
    const char* word;
  };
  const Case cases[] = {{9, 3, &PartyMember::Agi, "agility"},
                        {10, 3, &PartyMember::Str, "strength"},
                        {11, 3, &PartyMember::Mpow, "magicpower"},
                        {12, 13, &PartyMember::MaxHP, "maxHP"},
                        {13, 7, &PartyMember::MaxMP, "maxMP"}};
  g().BattleActor = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    t_.SetItem(c.item, "Seed", 1, 0, 0);
    for (UseMode mode : {UseMode::Field, UseMode::Battle}) {
      t_.Hold(1, c.item, 1);
      int before = g().party[2].*c.field;
      UseItem(g(), 1, 2, mode);
      // The gain is random, so it is measured from the statistic and then looked for in the
      // message, which ties the printed number to the real change.
      int gain = g().party[2].*c.field - before;
      EXPECT_GE(gain, 1);
      EXPECT_LE(gain, c.range);
      EXPECT_EQ(g().state.InvQty[1], 0);
      std::string line = " " + std::to_string(gain) + "  " + c.word;
      if (mode == UseMode::Field) {
        EXPECT_EQ(t_.Row(9).substr(2, line.size()), line);
      } else {
        EXPECT_EQ(t_.Row(19).substr(8, 12), "Brena gained");
        EXPECT_EQ(t_.Row(20).substr(8, line.size()), line);
      }
    }
  }
}

// An empty slot holds item 0; where the tables make item 0 usable, battle may use it, and the
// slot stays empty rather than going below nothing.
TEST_F(ItemUseTest, UsingAnEmptySlotLeavesItEmpty) {
  t_.SetItem(0, "Nothing", 1, 5, 5);
  g().BattleActor = 1;
  // 50 + 5 gives 55, while the quantity must stop at 0: taking one from it would leave -1.
  UseItem(g(), 3, 1, UseMode::Battle);
  EXPECT_EQ(g().party[1].HP, 55);
  EXPECT_EQ(g().state.InvId[3], 0);
  EXPECT_EQ(g().state.InvQty[3], 0);
  EXPECT_EQ(t_.Row(19).substr(8, 20), "Aldo recovers 5 life");
}

// Item 2 with an amount of 0 leaves row 19 blank, unlike item 20 above, which prints that the
// member gained. The item is still spent.
TEST_F(ItemUseTest, ARestoreOfNothingPrintsNoResultInBattle) {
  t_.SetItem(2, "Weed", 1, 0, 0);
  t_.Hold(1, 2, 1);
  g().BattleActor = 1;
  UseItem(g(), 1, 1, UseMode::Battle);
  EXPECT_EQ(g().state.InvQty[1], 0);
  EXPECT_EQ(t_.Row(19), std::string(40, ' '));
}

}  // namespace
}  // namespace halfstep
