#include "app/autoplay/screen.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

TEST(AutoplayScreen, TheMapIsKnownWhileItShowsAndNotOnceCleared) {
  WorldFixture fixture;
  fixture.Area(134).Set(3, 3, 5);
  auto session = fixture.Start();
  Game& g = session->game;
  g.pos.Area = 134;
  LoadMapScreen(g);
  EXPECT_TRUE(MapShowing(g, g.display.CurrentFrame()));
  // A box over a few cells and the walker still leave the map showing.
  g.display.FillRect(85, 17, 220, 67, 0);
  EXPECT_TRUE(MapShowing(g, g.display.CurrentFrame()));
  g.display.ClearScreen();
  EXPECT_FALSE(MapShowing(g, g.display.CurrentFrame()));
}

TEST(AutoplayScreen, TextAndTheCursorAreReadOffTheScreen) {
  WorldFixture fixture;
  auto session = fixture.Start();
  Game& g = session->game;
  g.display.ClearScreen();
  g.display.SetTextColour(113);
  g.display.MoveCursor(12, 19);
  g.display.PrintText("New Game");
  g.display.MoveCursor(12, 15);
  g.display.PrintText("*");
  Screen screen(g.display.CurrentFrame());
  EXPECT_TRUE(screen.Has(12, 19, "New Game"));
  EXPECT_FALSE(screen.Has(12, 18, "New Game"));
  EXPECT_TRUE(screen.RowHas(12, "Game"));
  EXPECT_EQ(screen.CursorRow(15, 11, 13), 12);
  EXPECT_EQ(screen.CursorRow(15, 13, 20), 0);
  EXPECT_FALSE(screen.Has(12, 38, "New Game"));  // would run past the row's end
}

TEST(AutoplayScreen, ANameIsFoundInAListThoughALongerOneStoodThereBefore) {
  WorldFixture fixture;
  auto session = fixture.Start();
  Game& g = session->game;
  g.display.ClearScreen();
  g.display.SetTextColour(123);
  // An inventory list blanks 14 columns for a name: a 15-letter name leaves its last letter
  // when a 14-letter one is printed over it.
  g.display.MoveCursor(10, 18);
  g.display.PrintText("Healing Draught");
  g.display.MoveCursor(10, 18);
  g.display.PrintText("Aegis of Tides");
  g.display.MoveCursor(12, 18);
  g.display.PrintText("Herbs");
  g.display.MoveCursor(13, 18);
  g.display.PrintText("Herb");
  Screen screen(g.display.CurrentFrame());
  EXPECT_EQ(screen.RowOfName(10, 17, 18, "Aegis of Tides"), 10);
  EXPECT_EQ(screen.RowOfName(10, 17, 18, "Herb"), 13) << "a shorter name is no match";
  EXPECT_EQ(screen.RowOfName(10, 11, 18, "Herb"), 0);
}

}  // namespace
}  // namespace halfstep
