#include "party/inventory.h"

#include <gtest/gtest.h>

#include "party_test_game.h"

namespace halfstep {
namespace {

TEST(InventoryTest, FindItemSlotAnswersTheHighestSlotOrNinety) {
  PartyTestGame t;
  t.Hold(3, 12, 1);
  t.Hold(40, 12, 2);
  EXPECT_EQ(FindItemSlot(t.game, 12), 40);
  EXPECT_EQ(FindItemSlot(t.game, 13), kNotHeld);
  t.Hold(90, 13, 1);  // slot 90 is the answer for "not held" and reads the same
  EXPECT_EQ(FindItemSlot(t.game, 13), kNotHeld);
}

TEST(InventoryTest, AddingGoesToTheHeldSlotElseTheLowestFreeOne) {
  PartyTestGame t;
  t.Hold(1, 5, 3);
  t.Hold(2, 6, 1);
  t.Hold(4, 7, 1);
  EXPECT_EQ(AddItem(t.game, 6), 2);
  EXPECT_EQ(t.game.state.InvQty[2], 2);
  EXPECT_EQ(AddItem(t.game, 9, 4), 3);  // slot 3 is the lowest free one
  EXPECT_EQ(t.game.state.InvId[3], 9);
  EXPECT_EQ(t.game.state.InvQty[3], 4);
}

TEST(InventoryTest, AFullInventoryRefusesANewItemAndChangesNothing) {
  PartyTestGame t;
  for (int s = 1; s <= kLastUsableSlot; ++s) t.Hold(s, 20 + s % 40, 1);
  StateBlock before = t.game.state;
  EXPECT_EQ(FindFreeSlot(t.game), 0);
  EXPECT_EQ(AddItem(t.game, 75), 0);
  EXPECT_EQ(t.game.state, before);
  EXPECT_NE(AddItem(t.game, 21), 0);  // an item already held still fits its slot

  t.Hold(5, 60, 32767);  // a quantity a damaged save may hold
  EXPECT_EQ(AddItem(t.game, 60), 0);
  EXPECT_EQ(t.game.state.InvQty[5], 32767);
}

TEST(InventoryTest, UsingTheLastItemEmptiesTheSlotWhereItIs) {
  PartyTestGame t;
  t.Hold(2, 5, 1);
  t.Hold(3, 6, 1);
  UseUpOne(t.game, 2);
  EXPECT_EQ(t.game.state.InvId[2], 0);
  EXPECT_EQ(t.game.state.InvQty[2], 0);
  EXPECT_EQ(t.game.state.InvId[3], 6);  // nothing moves up
  EXPECT_EQ(FindFreeSlot(t.game), 1);
}

}  // namespace
}  // namespace halfstep
