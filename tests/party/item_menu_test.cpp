/*
 * Drives the item screen with key scripts and checks the inventory, the party and the text left
 * behind. Start builds a fresh game with its items, the test fills slots, and Run plays the keys:
 * false means the screen still waited for a key when the script ended, true that it closed by
 * itself.
 */
#include "party/item_menu.h"

#include <gtest/gtest.h>

#include "party_screens.h"

namespace halfstep {
namespace {

class ItemMenuTest : public testing::Test {
 protected:
  // Each call replaces the game, so Hold and changes to members must follow it.
  Game& Start(const std::string& keys) {
    Game& g = t_.Start(keys);
    t_.SetItem(1, "Herb", kKindUsable, 30, 30);
    t_.SetItem(20, "Dagger", kKindWeapon);
    t_.SetItem(21, "Pebble", kKindUsable);
    return g;
  }
  PartyScreens t_;
};

TEST_F(ItemMenuTest, TheListShowsTheFirstSixteenSlotsWithTheDescriptionUnderTheCursor) {
  Game& g = Start("");
  t_.Hold(1, 1, 3);
  t_.Hold(16, 20, 12);
  t_.Hold(17, 21, 1);
  EXPECT_FALSE(t_.Run(ItemMenu));
  EXPECT_EQ(t_.At(3, 19, 8), "Q#  Name");
  EXPECT_EQ(t_.Colour(3, 19), 113);
  EXPECT_EQ(t_.At(5, 18, 13), "* 3  Herb    ");
  EXPECT_EQ(t_.At(6, 18, 13), "  0  nothing ");  // an empty slot
  EXPECT_EQ(t_.At(20, 18, 13), "  12 Dagger  ");
  EXPECT_EQ(t_.Colour(5, 20), 123);
  EXPECT_EQ(t_.At(21, 5, 32), DescriptionLine(1, 1));
  EXPECT_EQ(t_.At(22, 5, 32), DescriptionLine(1, 2));
  EXPECT_EQ(g.display.GetPixel(6, 6), 25);    // ring 1 of the frame
  EXPECT_EQ(g.display.GetPixel(14, 14), 17);  // ring 9
}

TEST_F(ItemMenuTest, AnItemIsUsedOnEachMemberPickedUntilItsSlotIsUsedUp) {
  // The first use takes Aldo from 50 to 80 and the picker returns; the second, on Brena, empties
  // slot 1 and leads back to the list, where s closes the screen.
  Game& g = Start("a a down a s");
  t_.Hold(1, 1, 2);
  t_.Hold(2, 21, 1);
  EXPECT_TRUE(t_.Run(ItemMenu));
  EXPECT_EQ(t_.KeysLeft(), 0u);
  EXPECT_EQ(g.party[1].HP, 80);
  EXPECT_EQ(g.party[2].HP, 80);
  EXPECT_EQ(g.state.InvId[1], 0);  // the slot stays where it is, empty
  EXPECT_EQ(g.state.InvQty[1], 0);
  EXPECT_EQ(g.state.InvId[2], 21);
  EXPECT_EQ(t_.At(5, 18, 13), "* 0  nothing ");  // the list drawn afresh, cursor on top
}

TEST_F(ItemMenuTest, ThePartyColumnShowsEachUseAndARefusalKeepsTheItem) {
  Game& g = Start("a down*2 a");
  t_.Hold(1, 1, 5);
  g.party[2].HP = 0;
  EXPECT_FALSE(t_.Run(ItemMenu));       // the picker waits again after the use
  EXPECT_EQ(t_.At(11, 3, 5), "*Aldo");  // the picker starts again from the top
  EXPECT_EQ(t_.At(19, 3, 11), " Corwin    ");
  EXPECT_EQ(t_.At(20, 4, 12), "HP: 80 / 100");
  EXPECT_EQ(t_.Colour(19, 4), 113);
  EXPECT_EQ(t_.Colour(20, 4), 123);

  Game& again = Start("a down a s s");  // on the fallen Brena: refused, kept
  t_.Hold(1, 1, 5);
  again.party[2].HP = 0;
  EXPECT_TRUE(t_.Run(ItemMenu));
  EXPECT_EQ(again.party[2].HP, 0);
  EXPECT_EQ(again.state.InvQty[1], 5);
}

TEST_F(ItemMenuTest, UnusableAndEmptySlotsAreIgnoredWithoutAMessage) {
  // The first a falls on a weapon, the second on empty slot 2. Had the second opened the picker, s
  // would close only that and Run would be false.
  Game& g = Start("a down a s");
  t_.Hold(1, 20, 1);
  StateBlock before = g.state;
  EXPECT_TRUE(t_.Run(ItemMenu));
  EXPECT_EQ(g.state, before);
  EXPECT_EQ(t_.At(11, 3, 12), "            ");  // no party column was shown
  EXPECT_EQ(t_.At(9, 3, 14), "              ");
}

TEST_F(ItemMenuTest, TheListScrollsToSlot73AndNoFurther) {
  // Slot 73 is 72 steps below slot 1, so the last 8 presses must do nothing. The two a keys then
  // use one Herb on Aldo, taking slot 73 from 2 to 1.
  Game& g = Start("down*80 a a");
  t_.Hold(73, 1, 2);
  t_.Hold(74, 1, 2);
  EXPECT_FALSE(t_.Run(ItemMenu));
  EXPECT_EQ(g.state.InvQty[73], 1);
  EXPECT_EQ(g.state.InvQty[74], 2);
}

}  // namespace
}  // namespace halfstep
