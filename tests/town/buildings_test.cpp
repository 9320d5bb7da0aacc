// Behind a door: which building a door record opens, where the party stands afterwards, and a
// door that no record covers.
#include "town/buildings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town/town_fixture.h"

namespace halfstep {
namespace {

// Enters the door at (x, y) of `area` and stops at the building's first wait for a key.
std::string FirstScreenBehind(TownFixture& town, int area, int x, int y, int row) {
  auto session = town.Start();
  Game& g = session->game;
  PlaceWalker(g, area, x, y);
  // With no keys scripted, the first wait cuts the visit short, so an unfinished run shows that a
  // building did open.
  EXPECT_FALSE(Finishes(g, EnterBuilding));
  return Row(g, row);
}

// The cases fix the order of the choice. Portrait 0 means the inn whatever the area, even at (29,
// 11) of area 136. With a keeper, areas 143 and 144 and the toll booth's corner overrule the
// record, and only elsewhere do its store and portrait count.
TEST(EnterBuilding, TheRecordAndTheAreaChooseTheBuilding) {
  struct Case {
    const char* what;
    int area, x, y, store, portrait;
    int row;             // where the building's first line stands
    const char* text;    // and what it says
    int keeperPortrait;  // drawn at (30, 30)
  };
  // The booth is tried at X 29, Y 11 and then one step to the left and one step up, where the
  // record's store 2 opens instead: both limits must hold.
  const std::vector<Case> cases{
      {"a door without a keeper is the inn in the trainer's area", 143, 10, 8, 2, 0, 4,
       "Welcome to my Inn", 3},
      {"... in the bazaar", 144, 10, 8, 2, 0, 4, "Welcome to my Inn", 3},
      {"... and at the toll booth's place", 136, 29, 11, 2, 0, 4, "Welcome to my Inn", 3},
      {"the toll booth", 136, 29, 11, 2, 7, 3, "Secret toll booth!", 3},
      {"beside the toll booth, the store of the record", 136, 28, 11, 2, 7, 4, "Store 2", 7},
      {"above the toll booth too", 136, 29, 10, 2, 7, 4, "Store 2", 7},
      {"every door of the bazaar opens store 18", 144, 10, 8, 2, 7, 4, "Store 18", 24},
      {"every door of area 143 is the trainer", 143, 10, 8, 2, 7, 3, "You have come wise", 22},
      {"elsewhere the store and keeper of the record", 134, 10, 8, 5, 9, 4, "Store 5", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TownFixture town;
    // 144 is the highest area in the table, and asking for it writes the maps of all lower ones as
    // well.
    town.world.Area(144);
    town.AddDoor(c.area, c.x, c.y, c.x, c.y, c.store, c.portrait);
    auto session = town.Start();
    Game& g = session->game;
    PlaceWalker(g, c.area, c.x, c.y);
    EXPECT_FALSE(Finishes(g, EnterBuilding));
    EXPECT_NE(Row(g, c.row).find(c.text), std::string::npos) << Row(g, c.row);
    EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(c.keeperPortrait));
  }
}

// The record names store 3 and portrait 7, yet portraits 24 and 25 must appear, so the keeper here
// comes from the area and not from the record.
TEST(EnterBuilding, TheBazaarShowsItsKeepersSecondFigureBelowTheFirst) {
  TownFixture town;
  town.world.Area(144);
  town.AddDoor(144, 10, 8, 10, 8, 3, 7);
  auto session = town.Start();
  Game& g = session->game;
  PlaceWalker(g, 144, 10, 8);
  EXPECT_FALSE(Finishes(g, EnterBuilding));
  EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(24));
  EXPECT_EQ(g.display.GetPixel(30, 70), PortraitColour(25));
  EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
}

// The first record covers (10, 8) but belongs to area 135, and the second ends at X 9. The third
// spans X 8 to 12 and Y 6 to 9 and is taken, although the fourth names the door exactly: order
// decides, not the closest fit.
TEST(EnterBuilding, TheFirstRecordOfTheAreaThatHoldsTheDoorWins) {
  TownFixture town;
  town.world.Area(135);
  town.AddDoor(135, 0, 0, 34, 20, 1, 4);      // another area
  town.AddDoor(kTownArea, 9, 8, 9, 8, 2, 4);  // beside the door
  town.AddDoor(kTownArea, 8, 6, 12, 9, 3, 4);
  town.AddDoor(kTownArea, 10, 8, 10, 8, 4, 4);
  EXPECT_NE(FirstScreenBehind(town, kTownArea, 10, 8, 4).find("Store 3"), std::string::npos);
}

// Leaving adds one to Y and keeps X, as (10, 8) becomes (10, 9). With the coin the booth instead
// puts the party at (26, 14), whichever door it came in by.
TEST(EnterBuilding, LeavingStandsThePartyOneRowBelowTheDoorOnTheMapDrawnAgain) {
  struct Case {
    const char* what;
    int area, x, y, portrait;
    bool coin;
    const char* keys;
    int endX, endY;
  };
  const std::vector<Case> cases{
      {"an inn, left with S", kTownArea, 10, 8, 0, false, "s w", 10, 9},
      {"a store, left from its front", kTownArea, 17, 3, 4, false, "s x", 17, 4},
      {"the trainer", 143, 16, 9, 22, false, "a", 16, 10},
      {"the toll booth without the coin", 136, 31, 14, 3, false, "w", 31, 15},
      {"the toll booth with the coin, from either of its doors", 136, 33, 14, 3, true, "w", 26, 14},
      {"", 136, 30, 20, 3, true, "w", 26, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TownFixture town;
    town.world.Area(143).Set(0, 0, 5);
    town.AddDoor(c.area, c.x, c.y, c.x, c.y, 2, c.portrait);
    auto session = town.Start(c.keys);
    Game& g = session->game;
    if (c.coin) Hold(g, 4, kCoin, 1);
    PlaceWalker(g, c.area, c.x, c.y);
    // PlaceWalker has already drawn the map. Wiping it means that the ground colour found below
    // can only come from a map drawn again on the way out.
    g.display.ClearScreen();
    // The position means nothing if the visit is still waiting for a key, so the test stops here
    // in that case.
    ASSERT_TRUE(Finishes(g, EnterBuilding));
    EXPECT_EQ(g.pos.Area, c.area);
    EXPECT_EQ(g.pos.X, c.endX);
    EXPECT_EQ(g.pos.Y, c.endY);
    EXPECT_EQ(g.display.GetPixel(300, 180), TileColour(kGroundTile));  // the map is back
    EXPECT_EQ(g.display.GetPixel(30, 30), TileColour(kGroundTile));
    if (c.coin) {
      EXPECT_EQ(g.state.InvQty[4], 1);  // the booth only looks at the coin
    }
  }
}

TEST(EnterBuilding, ADoorThatNoRecordCoversLeadsNowhere) {
  TownFixture town;
  town.AddDoor(kTownArea, 0, 0, 9, 20, 1, 4);  // the door at X 10 lies outside
  // The link starts at (10, 9), the row where leaving a building would put the party, so a stray
  // step down onto it could not go unnoticed.
  town.world.AddLink(kTownArea, 10, 9, 10, 20, 135, 5, 5);
  auto session = town.Start();  // no keys: asking for one would end the test's run
  Game& g = session->game;
  PlaceWalker(g, kTownArea, 10, 8);
  // Copies of the frame and the position taken before the call let the test demand that not one
  // pixel or field differs.
  Frame before = g.display.CurrentFrame();
  PositionBlock where = g.pos;
  EXPECT_TRUE(Finishes(g, EnterBuilding));
  EXPECT_EQ(g.pos, where);
  EXPECT_EQ(g.display.CurrentFrame().pixels, before.pixels);
}

}  // namespace
}  // namespace halfstep
