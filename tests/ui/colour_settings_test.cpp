/*
 * Drives the colour settings with scripted keys and checks both the game state and the drawn
 * screen. An edit works on a trial colour, and for the borders also a step between rings, which
 * the sample shows as the keys change it; A stores the trial values and S drops them. The first
 * tests call the editor directly, and the later ones go through the field menu and the settings
 * menu to see stored colours used and the way back drawn. Where a run is expected not to finish,
 * the script has ended in mid-screen and the picture is examined there.
 */
#include "ui/colour_settings.h"

#include <gtest/gtest.h>

#include "party/field_menu.h"
#include "party/party_screens.h"

namespace halfstep {
namespace {

struct EditCase {
  int entry;
  int value;  // the setting's colour before editing
  int step;   // the border step before editing
  const char* keys;
  int storedValue;
  int storedStep;
};

// The entries are 1, 3 and 5, matching the labels on rows 5, 7 and 9; anything but 1 and 3 reads
// the border colour.
int Setting(const Game& g, int entry) {
  return entry == 1 ? g.state.TextColour : entry == 3 ? g.state.TitleColour : g.state.BorderColour;
}

TEST(ColourSettingsTest, EditingKeepsColoursAndStepsInBoundsAndOnlyAStores) {
  // Colours stop at 0 and 255 and the border step at -6 and 6. Left and right change the step for
  // entry 5 but do nothing for a text colour. From step 0, right, left, left gives -1, and up
  // makes 26 into 27. S in either case keeps both old values.
  const EditCase cases[] = {
      {1, 0, -1, "down a", 0, -1},
      {1, 255, -1, "up a", 255, -1},
      {3, 100, -1, "up up down a", 101, -1},
      {1, 123, -1, "left right a", 123, -1},
      {5, 26, 6, "right a", 26, 6},
      {5, 26, -6, "left a", 26, -6},
      {5, 26, 0, "right left left up a", 27, -1},
      {1, 123, -1, "up up s", 123, -1},
      {5, 26, -1, "down right S", 26, -1},
  };
  for (const EditCase& c : cases) {
    PartyScreens t;
    Game& g = t.Start(c.keys);
    // All three settings start alike, so the case's value is in place whichever entry it edits.
    g.state.TextColour = g.state.TitleColour = g.state.BorderColour =
        static_cast<std::int16_t>(c.value);
    g.state.BorderStep = static_cast<std::int16_t>(c.step);
    EXPECT_TRUE(t.Run([&](Game& game) { ColourEdit(game, c.entry); })) << c.keys;
    EXPECT_EQ(Setting(g, c.entry), c.storedValue) << c.keys;
    EXPECT_EQ(g.state.BorderStep, c.storedStep) << c.keys;
  }
}

TEST(ColourSettingsTest, TheSampleFollowsTheKeysAndIsGoneWhenSKeepsTheOldColour) {
  PartyScreens t;
  t.Start("up");
  EXPECT_FALSE(t.Run([](Game& game) {
    ColourLabels(game);
    ColourEdit(game, 1);
  }));
  EXPECT_EQ(t.At(5, 18, 5), " 124 ");
  EXPECT_EQ(t.Colour(5, 19), 124);
  EXPECT_EQ(t.Colour(5, 25), 124);  // "Normal Text" in the new colour
  // The title's label keeps its own colour while the text colour is being tried out.
  EXPECT_EQ(t.Colour(7, 25), 113);

  t.Start("up s");
  EXPECT_TRUE(t.Run([](Game& game) { ColourEdit(game, 1); }));
  // Dropping the edit also wipes the number and puts the label back in the stored 123.
  EXPECT_EQ(t.At(5, 18, 5), "     ");
  EXPECT_EQ(t.At(5, 25, 11), "Normal Text");
  EXPECT_EQ(t.Colour(5, 25), 123);
  EXPECT_EQ(t.At(9, 25, 12), "Menu Borders");
  EXPECT_EQ(t.Colour(9, 25), 26);
}

TEST(ColourSettingsTest, TheBorderSampleIsThereFromTheStartAndStepZeroDrawsOneColour) {
  PartyScreens t;
  Game& g = t.Start("");
  g.state.BorderColour = 40;
  g.state.BorderStep = 3;
  EXPECT_FALSE(t.Run([](Game& game) {
    ColourLabels(game);
    ColourEdit(game, 5);
  }));
  EXPECT_EQ(g.display.GetPixel(51, 39), 43);  // ring 1
  // Ring n has the colour 40 + 3n, so ring 9 is 40 + 27 = 67.
  EXPECT_EQ(g.display.GetPixel(59, 47), 67);  // ring 9
  EXPECT_EQ(t.At(5, 18, 5), "     ");         // no number before the first key

  // Three lefts bring the step from 3 to 0, so all nine rings take the base colour 40.
  t.Start("left*3");
  t.game().state.BorderColour = 40;
  t.game().state.BorderStep = 3;
  EXPECT_FALSE(t.Run([](Game& game) { ColourEdit(game, 5); }));
  for (int ring = 1; ring <= 9; ++ring) {
    EXPECT_EQ(t.game().display.GetPixel(50 + ring, 38 + ring), 40) << ring;
  }
}

TEST(ColourSettingsTest, StoredColoursAreUsedByTheScreensThatFollow) {
  PartyScreens t;
  // Opens the fifth entry of the party menu, raises the text colour by one and stores it, then
  // moves down two to the borders, raises the step from -1 to 0, stores it and leaves.
  Game& g = t.Start("down*4 a a up a down*2 a right a s");
  EXPECT_FALSE(t.Run(FieldMenu));  // back on the party menu
  EXPECT_EQ(g.state.TextColour, 124);
  EXPECT_EQ(g.state.BorderStep, 0);
  EXPECT_EQ(t.At(5, 30, 4), "ITEM");
  EXPECT_EQ(t.Colour(5, 30), 124);
  // With step 0 ring 9 has the base colour; the old step of -1 would have given 26 - 9 = 17.
  EXPECT_EQ(g.display.GetPixel(29, 17), 26);  // ring 9 of the party panel
}

// Stands in for the party menu's screen: notes whether the screen was cleared before it.
bool gClearedBeforeStatusScreen = false;
void DrawStatusScreen(Game& g) {
  // Must be read before DrawFieldMenu puts its own text up; a screen holding nothing but blanks
  // and line ends counts as cleared.
  gClearedBeforeStatusScreen =
      ScreenText(g.display.CurrentFrame()).find_first_not_of(" \n") == std::string::npos;
  DrawFieldMenu(g);
}

TEST(ColourSettingsTest, TheSettingsMenuIsFramedAndSLeavesForTheScreenItCameFrom) {
  PartyScreens t;
  Game& g = t.Start("");
  g.state.BorderColour = 60;
  g.state.BorderStep = 1;
  EXPECT_FALSE(t.Run([](Game& game) { ColourSettings(game, DrawStatusScreen); }));
  EXPECT_EQ(g.display.GetPixel(11, 9), 61);
  EXPECT_EQ(g.display.GetPixel(19, 17), 69);
  EXPECT_EQ(t.At(5, 24, 12), "*Normal Text");
  EXPECT_EQ(t.At(7, 25, 10), "Title Text");

  // The first s gives up the title edit, the second leaves the settings menu.
  t.Start("down a s s");
  // The flag is global and outlives a run, so it is reset to make sure this run sets it.
  gClearedBeforeStatusScreen = false;
  EXPECT_TRUE(t.Run([](Game& game) { ColourSettings(game, DrawStatusScreen); }));
  EXPECT_TRUE(gClearedBeforeStatusScreen);
  EXPECT_EQ(t.At(5, 30, 4), "ITEM");
}

}  // namespace
}  // namespace halfstep
