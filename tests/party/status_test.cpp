/*
 * Checks the status page and how the party's screens show ids that no table holds. ShowStatus
 * first asks for a member, then draws the page and waits for one key, so a script that ends after
 * the pick leaves Run false with the page on the screen.
 */
#include "party/status.h"

#include <gtest/gtest.h>

#include "party/field_menu.h"
#include "party_screens.h"

namespace halfstep {
namespace {

TEST(StatusTest, AnyMemberEvenAFallenOneIsShownLineByLine) {
  PartyScreens t;
  Game& g = t.Start("down a");
  t.SetItem(3, "Long Sword", kKindWeapon);
  PartyMember& m = g.party[2];
  m.HP = 0;
  m.Level = 7;
  m.EXP = 1234567;
  m.EXPNext = 1000000;
  m.OffMin = 14;
  m.OffMax = 21;
  m.Def = 6;
  m.Str = 999;
  m.Agi = 8;
  m.Mpow = 3;
  m.Weapon = 3;
  EXPECT_FALSE(t.Run(ShowStatus));  // the status screen waits for a key

  // Start names item 0 "nothing", which is what the three equipment places left unset show.
  const char* lines[] = {
      "NAME: Brena     ",
      "Level:  7 ",
      "EXP: 1234567 / 1000000 ",
      "HP: 0 / 100 ",
      "MP: 10 / 40 ",
      "Off: 14 / 21 ",
      "Def: 6 ",
      "Str: 999 ",
      "Agi: 8 ",
      "Mpow:  3 ",
      "WEAPON: Long Sword      ",
      "ARMOUR: nothing         ",
      "SHIELD: nothing         ",
      "HELMET: nothing         ",
  };
  for (int i = 0; i < 14; ++i) {
    std::string line = lines[i];
    int row = 5 + i;
    EXPECT_EQ(t.At(row, 12, line.size()), line) << row;
    EXPECT_EQ(t.Colour(row, 12), 113) << row;  // the label
    // The value's column is the first non-blank after the colon: in the name line that is index 6,
    // so column 18 is tested.
    EXPECT_EQ(t.Colour(row, 12 + line.find_first_not_of(' ', line.find(':') + 1)), 123) << row;
  }
  EXPECT_EQ(g.display.GetPixel(6, 6), 25);    // ring 1 of the frame
  // The border starts at 26 and steps by -1, so ring n has colour 26 - n, here 26 - 10 = 16.
  EXPECT_EQ(g.display.GetPixel(15, 15), 16);  // ring 10
  EXPECT_EQ(g.display.GetPixel(31, 31), kPortraitColour);
}

TEST(StatusTest, SOnThePickerShowsNothingAndAnyKeyEndsTheScreen) {
  PartyScreens t;
  t.Start("s");
  EXPECT_TRUE(t.Run(ShowStatus));
  EXPECT_EQ(t.Row(5).find("NAME"), std::string::npos);

  PartyScreens shown;
  shown.Start("a x");
  EXPECT_TRUE(shown.Run(ShowStatus));
  EXPECT_EQ(shown.At(5, 12, 10), "NAME: Aldo");
}

// Only a damaged record holds such ids; the screens show a blank entry for them.
TEST(StatusTest, IdsOutsideTheTablesShowBlankEntries) {
  PartyScreens t;
  Game& g = t.Start("a");
  g.party[1].Weapon = 999;
  g.party[1].Helmet = -4;
  EXPECT_FALSE(t.Run(ShowStatus));
  EXPECT_EQ(t.At(15, 12, 24), "WEAPON:                 ");
  EXPECT_EQ(t.At(18, 12, 24), "HELMET:                 ");

  // Two steps down the field menu is the magic screen, and the second a picks Aldo. Spell id 300
  // then shows blanks for its name and a cost of 0.
  t.Start("down*2 a a");
  t.game().party[1].SpellId[0] = 300;
  t.game().party[1].Mpow = 0;
  t.game().state.InvId[1] = 3000;
  t.game().state.InvQty[1] = 1;
  EXPECT_FALSE(t.Run(FieldMenu));  // the spell list of the magic screen
  EXPECT_EQ(t.At(11, 22, 16), std::string(14, ' ') + "0 ");
  t.Start("a");
  t.game().state.InvId[1] = 3000;
  t.game().state.InvQty[1] = 1;
  EXPECT_FALSE(t.Run(FieldMenu));  // the item list
  // The quantity is still shown although the name is blank.
  EXPECT_EQ(t.At(5, 18, 8), "* 1     ");
}

}  // namespace
}  // namespace halfstep
