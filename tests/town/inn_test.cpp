// The inn: its menu and price, a rest paid or refused, leaving, and saving from the menu.
#include "town/inn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "town/town_fixture.h"

namespace halfstep {
namespace {

// The price is (area - 130) * 15, which gives 60 in area 134 and 150 in area 140. The two prices
// differ in length, so the expected texts carry trailing blanks up to 16 characters.
TEST(Inn, TheMenuShowsThePriceOfTheAreaAndTheGold) {
  for (int area : {134, 140}) {
    SCOPED_TRACE(area);
    TownFixture town;
    town.world.Area(140);
    auto session = town.Start();
    Game& g = session->game;
    g.pos.Area = static_cast<std::int16_t>(area);
    EXPECT_FALSE(Finishes(g, Inn));
    EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(3));
    EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
    EXPECT_EQ(g.display.GetPixel(235, 90), 121);
    EXPECT_EQ(At(g, 4, 12, 17), "Welcome to my Inn");
    EXPECT_EQ(At(g, 5, 12, 17), "What do you want?");
    EXPECT_EQ(At(g, 7, 13, 16), area == 134 ? "* Rest - $ 60   " : "* Rest - $ 150  ");
    EXPECT_EQ(At(g, 8, 15, 14), "Save - Not now");
    EXPECT_EQ(At(g, 9, 15, 9), "Leave Inn");
    EXPECT_EQ(At(g, 10, 15, 6), "$ 350 ");
    for (int row : {4, 5, 7, 8, 9, 10}) EXPECT_EQ(InkAt(g, row, 15), 30) << row;
    // The star has a colour of its own, unlike the entries, which start two columns further right.
    EXPECT_EQ(InkAt(g, 7, 13), 113);
    EXPECT_EQ(RestPrice(g), (area - 130) * 15);
  }
}

// The price here is 60: exactly 60 is enough and leaves 0, 59 is refused, and 61 leaves 1.
TEST(Inn, ARestCostsItsPriceAndRestoresEveryMemberEvenTheFallen) {
  struct Case {
    float gold;
    bool rests;
  };
  for (Case c : std::vector<Case>{{60, true}, {59, false}, {61, true}}) {
    SCOPED_TRACE(c.gold);
    TownFixture town;
    auto session = town.Start("a");
    Game& g = session->game;
    g.state.Gold = c.gold;
    g.party[2].HP = 0;
    // Copied after member 2 has fallen, so a refused rest must leave that member at 0 as well.
    auto before = g.party;
    EXPECT_FALSE(Finishes(g, Inn));                // and waits for W, S or A
    EXPECT_EQ(g.display.GetPixel(100, 100), 121);  // the party's bubble
    EXPECT_EQ(At(g, 15, 9, 15), "I wanna snooze!");
    if (c.rests) {
      EXPECT_EQ(At(g, 16, 9, 12), "I'll pay but");
      EXPECT_EQ(At(g, 17, 9, 13), "There best be");
      EXPECT_EQ(At(g, 18, 9, 13), "3 beds for us");
      EXPECT_EQ(At(g, 19, 9, 15), "(they scare me)");
      EXPECT_EQ(g.state.Gold, c.gold - 60);
      for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(g.party[m].HP, 100);
        EXPECT_EQ(g.party[m].MP, 30);
      }
    } else {
      EXPECT_EQ(At(g, 16, 9, 14), "But i cant pay");
      EXPECT_EQ(At(g, 17, 9, 11), "So, bye bye");
      EXPECT_EQ(g.state.Gold, c.gold);
      EXPECT_EQ(g.party, before);
    }
  }
}

// The first S picks leaving from the menu; X, Up and Esc then change nothing, and the script runs
// out with the inn still waiting. A capital W counts as W, and the third menu entry leads to the
// same wait, which S ends.
TEST(Inn, LeavingWaitsForWSOrAAndIgnoresOtherKeys) {
  TownFixture town;
  auto session = town.Start("s x up esc");
  Game& g = session->game;
  EXPECT_FALSE(Finishes(g, Inn));
  EXPECT_EQ(At(g, 15, 9, 14), "I wanna leave!");
  EXPECT_EQ(At(g, 19, 9, 14), "fight monsters");
  EXPECT_TRUE(Finishes(town.Start("s x up W")->game, Inn));
  EXPECT_TRUE(Finishes(town.Start("down down a s")->game, Inn));
}

TEST(Inn, TheSaveEntryOpensTheSaveDialogueAndEndsTheVisitWhenItCloses) {
  TownFixture town;
  auto session = town.Start("down a a");  // the entry, then slot 1
  Game& g = session->game;
  // The script is used up by choosing the slot, so one more wait in the inn would make this false.
  EXPECT_TRUE(Finishes(g, Inn));  // no key wait after the dialogue
  std::ifstream saved(town.world.Dir() / "savefile.dat", std::ios::binary);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.get(), 'X');
  EXPECT_EQ(g.display.GetPixel(30, 30), 0);  // the dialogue cleared the screen
  // Here S closes the dialogue without choosing a slot, and that must end the visit too.
  auto backOut = town.Start("down a s");
  EXPECT_TRUE(Finishes(backOut->game, Inn));
}

}  // namespace
}  // namespace halfstep
