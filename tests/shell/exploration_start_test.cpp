// The walk as the player reaches it: from the title menu's New Game into the exploration loop.
#include <gtest/gtest.h>

#include "shell/game.h"
#include "shell/program.h"
#include "support/world_fixture.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

constexpr int kStartArea = 134;

TEST(ExplorationStart, NewGameDrawsTheMapAndWalksUntilEscape) {
  WorldFixture world;
  world.AddStartupFiles();
  world.Area(kStartArea).Set(14, 6, 23);
  // Two title pictures, then New Game from the menu, two steps right and Escape.
  auto session = world.Start("x x down a right right esc right");
  Game& g = session->game;
  EXPECT_THROW(RunProgram(g, 1.0), ProgramEnded);
  EXPECT_EQ(g.pos.Area, kStartArea);
  EXPECT_EQ(g.pos.X, 28);
  EXPECT_EQ(g.pos.Y, 12);
  EXPECT_EQ(g.pos.Facing, kFacingRight);
  EXPECT_EQ(session->host.KeysLeft(), 1u);
  EXPECT_EQ(g.display.GetPixel(14 * 17 + 2, 6 * 17 + 2), TileColour(23));
  EXPECT_EQ(PatchCentre(g, 28, 12), g.pos.AnimFrame + 29 + kFacingRight);
}

}  // namespace
}  // namespace halfstep
