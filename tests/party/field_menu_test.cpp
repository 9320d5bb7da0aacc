#include "party/field_menu.h"

#include <gtest/gtest.h>

#include <cctype>

#include "data/save_file.h"
#include "party_screens.h"
#include "shell/save_slots.h"

namespace halfstep {
namespace {

TEST(FieldMenuTest, TheMenuShowsThePartyTheGoldAndTheChoicesInTheColoursInForce) {
  PartyScreens t;
  Game& g = t.Start();
  g.state.TextColour = 50;
  g.state.BorderColour = 30;
  g.state.BorderStep = 2;
  g.state.Gold = 9999999.0f;
  g.party[2].Level = 12;
  g.party[3].HP = 0;
  EXPECT_FALSE(t.Run(FieldMenu));  // waits on its cursor

  EXPECT_EQ(t.At(4, 13, 6), "Lv: 1 ");
  EXPECT_EQ(t.At(5, 12, 10), "Aldo      ");
  EXPECT_EQ(t.At(6, 10, 12), "HP 50 / 100 ");
  EXPECT_EQ(t.At(7, 11, 11), "MP 10 / 40 ");
  EXPECT_EQ(t.At(11, 13, 7), "Lv: 12 ");
  EXPECT_EQ(t.At(12, 12, 10), "Brena     ");
  EXPECT_EQ(t.At(20, 10, 11), "HP 0 / 100 ");
  EXPECT_EQ(t.At(17, 28, 10), "G 9999999 ");
  const char* choices[] = {"ITEM", "EQUIP", "MAGIC", "STATUS", "COLOURS", "SAVE"};
  for (int i = 0; i < 6; ++i) {
    std::string choice = choices[i];
    EXPECT_EQ(t.At(5 + 2 * i, 30, choice.size()), choice);
    EXPECT_EQ(t.Colour(5 + 2 * i, 30), 50) << choice;
  }
  EXPECT_EQ(t.At(5, 29, 1), "*");
  EXPECT_EQ(t.Colour(5, 29), 113);
  EXPECT_EQ(t.Colour(5, 12), 50);
  // Both panels: ring 1 one pixel inside the corners in base + step, ring 9 in base + 9 steps.
  EXPECT_EQ(g.display.GetPixel(21, 9), 32);
  EXPECT_EQ(g.display.GetPixel(29, 17), 48);
  EXPECT_EQ(g.display.GetPixel(204, 9), 32);
  EXPECT_EQ(g.display.GetPixel(301, 191), 32);
  EXPECT_EQ(g.display.GetPixel(30, 30), kPortraitColour);
  EXPECT_EQ(g.display.GetPixel(30, 141), kPortraitColour);
}

TEST(FieldMenuTest, TheSaveLabelTurnsColour127AboveArea64AndStillOpensTheDialogue) {
  for (int area : {64, 65}) {
    PartyScreens t(area);
    DrawFieldMenu(t.Start());
    EXPECT_EQ(t.Colour(15, 30), area > 64 ? 127 : 123) << area;
    EXPECT_EQ(t.Colour(17, 28), 123) << area;  // the text colour is back for the gold

    t.Start("down*5 a");
    EXPECT_FALSE(t.Run(FieldMenu));
    EXPECT_EQ(t.At(6, 11, 11), "Save slot 1") << area;
  }
}

TEST(FieldMenuTest, SClosesTheMenuAndRedrawsTheMapWithNoTextLeft) {
  PartyScreens t;
  Game& g = t.Start("s");
  EXPECT_TRUE(t.Run(FieldMenu));
  std::string text = ScreenText(g.display.CurrentFrame());
  for (char c : text) EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(c))) << text;
  EXPECT_EQ(g.display.GetPixel(0, 0), TileColour(kGroundTile));
  EXPECT_EQ(g.display.GetPixel(200, 180), TileColour(kGroundTile));
}

// Every screen backs out with S to the level above it, down to the map.
TEST(FieldMenuTest, SAtEveryLevelReturnsToTheLevelAbove) {
  const char* scripts[] = {
      "a s s",               // ITEM: the list
      "a a s s s",           // ITEM: the target picker
      "down a s s",          // EQUIP: the member picker
      "down a a s s",        // EQUIP: the places
      "down a a a s s s",    // EQUIP: the list of what to wear
      "down*2 a s s",        // MAGIC: the member picker
      "down*2 a a s s",      // MAGIC: the spells
      "down*2 a a a s s s",  // MAGIC: the target picker
      "down*3 a s s",        // STATUS: the member picker
      "down*3 a a x s",      // STATUS: any key ends the status screen
      "down*4 a s s",        // COLOURS: the settings menu
      "down*4 a a s s s",    // COLOURS: editing one colour
      "down*5 a s s",        // SAVE: the slot choice
  };
  for (const char* script : scripts) {
    PartyScreens t;
    Game& g = t.Start(script);
    t.SetItem(1, "Herb", kKindUsable, 5, 5);
    t.Hold(1, 1, 1);
    g.spells[1].Name.Set("Mend");
    g.spells[1].Cost = 1;
    g.party[1].SpellId[0] = 1;
    SlotRecords before{g.state, g.pos, g.party};
    EXPECT_TRUE(t.Run(FieldMenu)) << script;
    EXPECT_EQ(t.KeysLeft(), 0u) << script;
    EXPECT_EQ((SlotRecords{g.state, g.pos, g.party}), before) << script;
    EXPECT_EQ(t.Row(5).find("ITEM"), std::string::npos) << script;
    auto markers = SaveFile(t.Dir() / "savefile.dat").ReadMarkers();
    EXPECT_EQ(markers[1] + markers[2] + markers[3], 0) << script;
  }
}

// A game saved in the middle of a ride keeps the object as ridden and the party where it was.
TEST(FieldMenuTest, SaveWritesTheChosenSlotAndContinueRestoresItExactly) {
  PartyScreens t;
  Game& g = t.Start("down*5 a down a s");
  PositionBlock& p = g.pos;
  p.X = p.DrawnX = 7;
  p.Y = p.DrawnY = 9;
  p.Facing = kFacingLeft;
  p.AnimFrame = 1;
  p.RideAArea = kRiddenArea;
  p.RideAX = 20;
  p.RideAY = 12;
  p.RideBArea = 1;
  p.RideBX = 3;
  p.RideBY = 4;
  g.state.TextColour = 77;
  g.state.BorderStep = 4;
  g.state.Gold = 1234567.0f;
  g.state.InvId[5] = 9;
  g.state.InvQty[5] = 3;
  g.state.StoryFlag[5] = 1;
  g.party[2].EXP = 123456;
  g.party[0].Name.Set("Idle");
  SlotRecords saved{g.state, g.pos, g.party};
  EXPECT_TRUE(t.Run(FieldMenu));

  auto markers = SaveFile(t.Dir() / "savefile.dat").ReadMarkers();
  EXPECT_EQ(markers[1], 0);
  EXPECT_EQ(markers[2], 'X');
  Game& again = t.Start();
  again.state = StateBlock{};
  again.pos = PositionBlock{};
  ASSERT_TRUE(ContinueFromSlot(again, 2));
  EXPECT_EQ((SlotRecords{again.state, again.pos, again.party}), saved);
}

}  // namespace
}  // namespace halfstep
