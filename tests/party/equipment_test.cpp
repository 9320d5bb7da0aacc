/*
 * Checks the exchange between what a party member wears and the shared inventory, first by calling
 * the rules directly on a PartyTestGame and then by driving EquipMenu with scripted keys on
 * PartyScreens. A worn item is not counted in the inventory, so each change takes one item out of
 * the chosen slot and has to find a place for the old one. Members and slots are numbered from 1,
 * and item 0 means nothing. In the menu tests Run gives false when the menu still waits after the
 * last key, and true when it has closed.
 */
#include "party/equipment.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "party/inventory.h"
#include "party_screens.h"

namespace halfstep {
namespace {

constexpr int kOldSword = 30, kNewSword = 31;

struct Holding {
  int slot, item, quantity;
};

// One weapon change by member 1: the inventory before, the slot chosen and the inventory expected
// after. A worn value of 0 is an empty hand.
struct EquipCase {
  const char* what;
  int worn;
  std::vector<Holding> before;
  int chosen;
  std::vector<Holding> after;  // every slot not listed is empty
};

TEST(EquipTest, TheWornItemGoesBackFirstToItsOwnSlotElseTheLowestEmptyOne) {
  const EquipCase cases[] = {
      {"back to the slot holding it",
       kOldSword,
       {{2, kNewSword, 2}, {5, kOldSword, 1}},
       2,
       {{2, kNewSword, 1}, {5, kOldSword, 2}}},
      {"never into the chosen slot", kOldSword, {{1, kNewSword, 1}}, 1, {{2, kOldSword, 1}}},
      {"the same item: counts as they were",
       kNewSword,
       {{3, kNewSword, 2}},
       3,
       {{3, kNewSword, 2}}},
      {"nothing worn: nothing goes back", 0, {{4, kNewSword, 1}}, 4, {}},
  };
  for (const EquipCase& c : cases) {
    PartyTestGame t;
    t.game.party[1].Weapon = static_cast<std::int16_t>(c.worn);
    for (const Holding& h : c.before) t.Hold(h.slot, h.item, h.quantity);
    EXPECT_TRUE(Equip(t.game, 1, kKindWeapon, c.chosen)) << c.what;
    EXPECT_EQ(t.game.party[1].Weapon, kNewSword) << c.what;
    // The expected inventory is built in a fresh game and compared whole, so a slot that was used
    // up must have its item number cleared as well as its count, and no stray slot may change.
    PartyTestGame expected;
    for (const Holding& h : c.after) expected.Hold(h.slot, h.item, h.quantity);
    EXPECT_EQ(t.game.state.InvId, expected.game.state.InvId) << c.what;
    EXPECT_EQ(t.game.state.InvQty, expected.game.state.InvQty) << c.what;
  }
}

TEST(EquipTest, EachKindHasItsOwnPlaceAndTheCombatValuesFollow) {
  PartyTestGame t;
  t.SetItem(40, "Cap", kKindHelmet, 0, 0);
  t.game.items[40].Defence = 3;
  t.SetItem(41, "Buckler", kKindShield, 0, 0);
  t.game.items[41].Defence = 4;
  t.Hold(1, 40, 1);
  t.Hold(2, 41, 1);
  EXPECT_TRUE(Equip(t.game, 2, kKindHelmet, 1));
  EXPECT_TRUE(Equip(t.game, 2, kKindShield, 2));
  EXPECT_EQ(t.game.party[2].Helmet, 40);
  EXPECT_EQ(t.game.party[2].Shield, 41);
  // Equip has to bring the combat values up to date itself, as nothing here calls
  // RecomputeCombatStats: 3 from the cap and 4 from the buckler make 7.
  EXPECT_EQ(t.game.party[2].Def, 7);
  EXPECT_FALSE(Equip(t.game, 2, kKindUsable, 1));  // not a place
}

// With slots 1 to 89 in use an item nobody holds has nowhere to go, and is never dropped.
TEST(EquipTest, AFullInventoryNeverLosesTheWornItem) {
  PartyTestGame t;
  // The filler items run from 33 to 62, so none of them is the old sword (30) and it has no slot
  // of its own to join.
  for (int s = 1; s <= kLastUsableSlot; ++s) t.Hold(s, 33 + s % 30, 1);
  t.Hold(4, kNewSword, 2);
  t.game.party[1].Weapon = kOldSword;
  StateBlock before = t.game.state;
  EXPECT_FALSE(Equip(t.game, 1, kKindWeapon, 4));  // two new swords: no room for the old one
  EXPECT_EQ(t.game.state, before);
  EXPECT_EQ(t.game.party[1].Weapon, kOldSword);

  t.Hold(4, kNewSword, 1);  // the last one: the two change places
  // Taking the last new sword empties slot 4. With no other slot free, the old sword may go into
  // the chosen slot after all, which it otherwise avoids.
  EXPECT_TRUE(Equip(t.game, 1, kKindWeapon, 4));
  EXPECT_EQ(t.game.party[1].Weapon, kNewSword);
  EXPECT_EQ(t.game.state.InvId[4], kOldSword);
  EXPECT_EQ(t.game.state.InvQty[4], 1);
  EXPECT_EQ(t.game.state.InvQty[90], 0);
}

TEST(EquipTest, TheAttackRangeScalesWithStrAndLevelAndDefenceIsTheSum) {
  struct Case {
    int str, level, weaponMin, weaponMax, armourDefence;
    int offMin, offMax, def;
  };
  // The range is weapon value x (100 + Str + level) / (100 - level) + level. For Str 22 at level 1
  // that gives the factor 123 / 99; at level 99 it gives 200 / 1.
  const Case cases[] = {
      {22, 1, 5, 9, 0, 7, 12, 0},     // 5 x 123 / 99 + 1 = 7.21, 9 x 123 / 99 + 1 = 12.18
      {0, 1, 0, 0, 0, 1, 1, 0},       // nothing worn: the level
      {1, 99, 2, 3, 5, 499, 699, 5},  // level 99 divides by 1: 2 x 200 + 99
  };
  for (const Case& c : cases) {
    PartyTestGame t;
    t.SetItem(30, "Blade", kKindWeapon, c.weaponMin, c.weaponMax);
    t.SetItem(50, "Mail", kKindArmour, 0, 0);
    t.game.items[50].Defence = static_cast<std::int16_t>(c.armourDefence);
    PartyMember& m = t.game.party[3];
    m.Str = static_cast<std::int16_t>(c.str);
    m.Level = static_cast<std::int16_t>(c.level);
    m.Weapon = 30;
    m.Armour = 50;
    // The worn items are written straight into the member, not through Equip, so the values must
    // be recomputed by hand.
    RecomputeCombatStats(t.game);
    EXPECT_EQ(m.OffMin, c.offMin) << c.level;
    EXPECT_EQ(m.OffMax, c.offMax) << c.level;
    EXPECT_EQ(m.Def, c.def) << c.level;
  }
}

TEST(EquipTest, WearClassesDecideWhoMayWear) {
  // Member 1, 2, 3 for wear classes 0 to 6.
  const int allowed[7][3] = {{1, 1, 0}, {1, 1, 1}, {1, 1, 0}, {0, 0, 1},
                             {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  PartyTestGame t;
  for (int wearClass = 0; wearClass <= 6; ++wearClass) {
    t.game.items[60].WearClass = static_cast<std::int16_t>(wearClass);
    t.Hold(1, 60, 1);
    for (int member = 1; member <= 3; ++member) {
      // The last argument is an inventory slot, not an item number: slot 1 holds item 60, whose
      // class changes on each pass.
      EXPECT_EQ(CanWear(t.game, member, 1), allowed[wearClass][member - 1])
          << "class " << wearClass << " member " << member;
    }
  }
}

class EquipMenuTest : public testing::Test {
 protected:
  // Starts the menu game with the given keys and the old sword and cap on member 1. The
  // recomputing comes last because it reads the strength and the worn items set just before it.
  Game& Start(const std::string& keys) {
    Game& g = t_.Start(keys);
    t_.SetItem(kOldSword, "Short Sword", kKindWeapon, 5, 9);
    t_.SetItem(kNewSword, "Long Sword", kKindWeapon, 10, 20);
    t_.SetItem(40, "Cap", kKindHelmet);
    t_.SetItem(1, "Herb", kKindUsable, 30, 30);
    g.party[1].Str = 22;
    g.party[1].Weapon = kOldSword;
    g.party[1].Helmet = 40;
    RecomputeCombatStats(g);
    return g;
  }
  PartyScreens t_;
};

TEST_F(EquipMenuTest, TheScreenShowsTheFourPlacesHelmetBeforeShieldAndTheCombatValues) {
  Game& g = Start("a");
  // The one key picks the first member; the menu then waits at the four places, so it has not
  // closed.
  EXPECT_FALSE(t_.Run(EquipMenu));
  EXPECT_EQ(t_.At(4, 4, 10), "Aldo      ");
  EXPECT_EQ(t_.Colour(4, 4), 113);
  EXPECT_EQ(t_.At(5, 13, 26), "* WEAPON: Short Sword     ");
  EXPECT_EQ(t_.At(6, 15, 24), "ARMOUR: nothing         ");
  EXPECT_EQ(t_.At(7, 15, 24), "HELMET: Cap             ");
  EXPECT_EQ(t_.At(8, 15, 24), "SHIELD: nothing         ");
  EXPECT_EQ(t_.At(10, 4, 15), "Off:  7  -  12 ");
  EXPECT_EQ(t_.At(11, 4, 8), "Def:  0 ");
  // The label "WEAPON: " fills columns 15 to 22, so column 23 is the first letter of the item's
  // name, and the two differ in colour.
  EXPECT_EQ(t_.Colour(5, 15), 113);
  EXPECT_EQ(t_.Colour(5, 23), 123);
  EXPECT_EQ(t_.Colour(10, 10), 123);
  EXPECT_EQ(t_.Colour(5, 13), 143);                        // the place cursor
  EXPECT_EQ(g.display.GetPixel(31, 32), kPortraitColour);  // just below the name's row
}

TEST_F(EquipMenuTest, WearingAnItemShowsTheNewValuesAndSBacksOutLevelByLevel) {
  Game& g = Start("a a down a a s s");
  t_.Hold(1, 1, 1);
  t_.Hold(2, kNewSword, 1);
  EXPECT_TRUE(t_.Run(EquipMenu));
  // All keys used and the menu closed: the final s was the one that left it, with neither a key
  // too many nor one too few.
  EXPECT_EQ(t_.KeysLeft(), 0u);
  EXPECT_EQ(g.party[1].Weapon, kNewSword);
  EXPECT_EQ(g.state.InvId[2], 0);          // the chosen slot is used up
  // Slot 1 holds the herb and slot 2, though now empty, was the chosen one, which leaves slot 3.
  EXPECT_EQ(g.state.InvId[3], kOldSword);  // the old sword in the lowest empty slot
  EXPECT_EQ(t_.At(5, 15, 24), "WEAPON: Long Sword      ");
  // The upper value is 25.85 and shows as 26, while the lower, 13.42, shows as 13: the results are
  // rounded to the nearest whole number, not cut off.
  EXPECT_EQ(t_.At(10, 4, 16), "Off:  13  -  26 ");  // 10 x 123 / 99 + 1, 20 x 123 / 99 + 1
  EXPECT_EQ(t_.At(17, 14, 10), "          ");       // the list is cleared
}

TEST_F(EquipMenuTest, TheListShowsEightSlotsWithTheDescriptionUnderTheCursor) {
  Start("a a down");
  t_.Hold(1, 1, 4);
  t_.Hold(2, kNewSword, 1);
  t_.Hold(9, 40, 1);
  EXPECT_FALSE(t_.Run(EquipMenu));
  EXPECT_EQ(t_.At(10, 14, 9), " 4  Herb ");
  EXPECT_EQ(t_.At(11, 14, 15), "*1  Long Sword ");  // the cursor shares the list's column
  EXPECT_EQ(t_.At(17, 14, 12), " 0  nothing ");
  // Slots 1 to 8 take rows 10 to 17, so the cap in slot 9 would stand on row 18 if the list ran
  // one slot too far.
  EXPECT_EQ(t_.Row(18).find("Cap"), std::string::npos);
  EXPECT_EQ(t_.At(21, 5, 32), DescriptionLine(kNewSword, 1));
}

TEST_F(EquipMenuTest, ARefusedItemIsNamedAndNothingChanges) {
  struct Case {
    const char* keys;
    int wearClass;  // of the new sword
    bool full;      // slots 1 to 89 in use
    const char* message;
  };
  const Case cases[] = {
      {"a a a", 1, false, "You cannot use that like that"},  // a herb is no weapon
      {"a a down a", 3, false, "You cannot wear that"},      // only member 3 wears class 3
      {"a a down a", 1, true, "No room to carry it"},
      {"a a down*2 a", 1, false, "You cannot use that like that"},  // an empty slot
  };
  for (const Case& c : cases) {
    // Each case needs a fresh inventory from Start: the last one relies on slot 3 being empty, and
    // the case before it filled every slot.
    Game& g = Start(c.keys);
    g.items[kNewSword].WearClass = static_cast<std::int16_t>(c.wearClass);
    if (c.full) {
      // Items 41 to 60 fill the slots, none of them the old sword. Slots 1 and 2 are overwritten
      // below, so this must come first.
      for (int s = 1; s <= kLastUsableSlot; ++s) t_.Hold(s, 41 + s % 20, 1);
    }
    t_.Hold(1, 1, 1);
    // Two swords, so that wearing one does not empty the slot; with a single one the full
    // inventory would allow a swap instead of a refusal.
    t_.Hold(2, kNewSword, 2);
    StateBlock before = g.state;
    PartyMember member = g.party[1];
    EXPECT_FALSE(t_.Run(EquipMenu)) << c.keys;  // waits for a key after the message
    EXPECT_EQ(t_.At(18, 5, std::string(c.message).size()), c.message) << c.keys;
    EXPECT_EQ(g.state, before) << c.keys;
    EXPECT_EQ(g.party[1], member) << c.keys;
  }
}

}  // namespace
}  // namespace halfstep
