/*
 * Checks the two ways the walker leaves a screen: over an edge of the outdoor areas 1 to 64, and
 * through a link record. The area arithmetic is tested first as plain functions, then through the
 * exploration loop with a single key press. The link tests share a fixture that draws the walker
 * at one place and then changes only X and Y, as in the middle of a step. FollowTransition needs
 * both places, because a step it refuses is undone by going back to the drawn one.
 */
#include "world/transitions.h"

#include <gtest/gtest.h>

#include "shell/exploration.h"
#include "support/world_fixture.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

// Inside the grid, up and down change the area by 8. Over the top or bottom edge the column also
// shifts by one: 2 goes up to 57 and 8 to 63, each 55 more, while 1 goes round to 64. Right and
// left simply count on through the row ends, so 8 is followed by 9 and 64 by 1.
TEST(OutdoorArrangement, EdgesWrapInRowsOfEight) {
  struct Case {
    const char* move;
    int (*next)(int);
    int from, to;
  };
  for (Case c : {Case{"up", AreaAbove, 1, 64},
                 {"up", AreaAbove, 5, 60},
                 {"up", AreaAbove, 2, 57},
                 {"up", AreaAbove, 8, 63},
                 {"up", AreaAbove, 20, 12},
                 {"down", AreaBelow, 60, 5},
                 {"down", AreaBelow, 57, 2},
                 {"down", AreaBelow, 64, 1},
                 {"down", AreaBelow, 12, 20},
                 {"right", AreaRightOf, 8, 9},
                 {"right", AreaRightOf, 64, 1},
                 {"left", AreaLeftOf, 9, 8},
                 {"left", AreaLeftOf, 1, 64}}) {
    EXPECT_EQ(c.next(c.from), c.to) << c.move << " from " << c.from;
  }
}

// The column shift at the top edge has to be taken back at the bottom one, as with 2 up to 57 and
// 57 down to 2. Running through all 64 areas also catches two areas that lead to the same
// neighbour.
TEST(OutdoorArrangement, OppositeMovesUndoEachOther) {
  for (int area = 1; area <= 64; ++area) {
    EXPECT_EQ(AreaBelow(AreaAbove(area)), area);
    EXPECT_EQ(AreaAbove(AreaBelow(area)), area);
    EXPECT_EQ(AreaLeftOf(AreaRightOf(area)), area);
    EXPECT_GE(AreaAbove(area), 1);
    EXPECT_LE(AreaBelow(area), 64);
  }
}

// Walks one step in the exploration loop from (x, y) of `area`.
struct EdgeWalk {
  // Positions are in walker steps, X from 0 to 34 and Y from 0 to 20. The walk starts on the edge,
  // so one key press carries it over.
  const char* key;
  int area, x, y;
  int toArea, toX, toY;
};

TEST(CrossScreenEdge, EntersTheNeighbourAtTheOppositeEdge) {
  for (EdgeWalk c : {EdgeWalk{"up", 5, 7, 0, 60, 7, 20}, EdgeWalk{"down", 60, 9, 20, 5, 9, 0},
                     EdgeWalk{"right", 8, 34, 11, 9, 0, 11}, EdgeWalk{"left", 9, 0, 3, 8, 34, 3},
                     EdgeWalk{"right", 64, 34, 0, 1, 0, 0}, EdgeWalk{"up", 1, 0, 0, 64, 0, 20}}) {
    SCOPED_TRACE(std::string(c.key) + " from area " + std::to_string(c.area));
    WorldFixture world;
    world.Area(64);
    // Two steps make one map cell, so arriving at (7, 20) marks cell (3, 10). The marked tile
    // differs from the ground, which lets the last check tell the new screen from the old one.
    world.Area(c.toArea).Set(c.toX / 2, c.toY / 2, 23);
    auto session = world.Start(c.key);
    Game& g = session->game;
    PlaceWalker(g, c.area, c.x, c.y);
    PlayUntilScriptEnds(g, ExplorationLoop);
    EXPECT_EQ(g.pos.Area, c.toArea);
    EXPECT_EQ(g.pos.X, c.toX);
    EXPECT_EQ(g.pos.Y, c.toY);
    EXPECT_EQ(g.pos.DrawnX, c.toX);
    EXPECT_EQ(g.pos.DrawnY, c.toY);
    // The new screen is drawn and the walker's background was taken on it.
    EXPECT_EQ(g.walkerBackground.bytes[kImageHeaderSize], TileColour(23));
  }
}

TEST(CrossScreenEdge, DoesNothingOnTheScreen) {
  WorldFixture world;
  world.Area(64);
  auto session = world.Start();
  Game& g = session->game;
  // (0, 0) and (34, 20) are the outermost places still on the screen, so the limits are inclusive.
  // Area 12 has different neighbours on all four sides, so a wrong crossing in any direction would
  // show.
  for (auto [x, y] : {std::pair{0, 0}, {34, 20}, {17, 10}}) {
    PlaceWalker(g, 12, x, y);
    CrossScreenEdge(g);
    EXPECT_EQ(g.pos.Area, 12);
    EXPECT_EQ(g.pos.X, x);
    EXPECT_EQ(g.pos.Y, y);
  }
}

class FollowTransitionTest : public testing::Test {
 protected:
  static constexpr int kTown = 70;
  static constexpr int kInner = 71;

  void SetUp() override { world_.Area(kInner).Set(2, 2, 23); }
  // Starts with the walker at (x, y) of the town, drawn at (drawnX, drawnY).
  Game& StartAt(int x, int y, int drawnX, int drawnY) {
    // Each call replaces the session, so a Game reference from an earlier call must not be used
    // after it. Links added to world_ before the call stay in place.
    session_ = world_.Start();
    Game& g = session_->game;
    PlaceWalker(g, kTown, drawnX, drawnY);
    // PlaceWalker has set the drawn place as well, so changing X and Y alone leaves the walker
    // stepped but not yet redrawn.
    g.pos.X = static_cast<std::int16_t>(x);
    g.pos.Y = static_cast<std::int16_t>(y);
    return g;
  }

  WorldFixture world_;
  std::unique_ptr<WorldSession> session_;
};

TEST_F(FollowTransitionTest, SetsTheDestinationAndDrawsTheNewArea) {
  world_.AddLink(kTown, 10, 10, 12, 12, kInner, 4, 5);
  Game& g = StartAt(11, 10, 10, 10);
  ASSERT_TRUE(FollowTransition(g));
  EXPECT_EQ(g.pos.Area, kInner);
  EXPECT_EQ(g.pos.X, 4);
  EXPECT_EQ(g.pos.DrawnX, 4);
  EXPECT_EQ(g.pos.Y, 5);
  EXPECT_EQ(g.pos.DrawnY, 5);
  EXPECT_EQ(g.display.GetPixel(2 * 17, 2 * 17), TileColour(23));
  // The patch at the arrival place lies partly on tile 23, so equality shows that the background
  // was saved from the new area and not from the town.
  Image expected;
  GrabPatch(g, 4, 5, expected);
  EXPECT_EQ(g.walkerBackground.bytes, expected.bytes);
}

TEST_F(FollowTransitionTest, EightyAndAboveKeepTheCoordinateAndZeroSetsIt) {
  // With 80 for X and 0 for Y, a walker at (11, 12) drawn at (10, 12) keeps X 11 and DrawnX 10,
  // while Y and DrawnY both become 0. The second link swaps the two roles.
  world_.AddLink(kTown, 10, 10, 12, 12, kInner, 80, 0);
  world_.AddLink(kTown, 20, 10, 22, 12, kInner, 0, 95);
  Game& g = StartAt(11, 12, 10, 12);
  ASSERT_TRUE(FollowTransition(g));
  EXPECT_EQ(g.pos.X, 11);
  EXPECT_EQ(g.pos.DrawnX, 10);  // kept as it was, like X
  EXPECT_EQ(g.pos.Y, 0);
  EXPECT_EQ(g.pos.DrawnY, 0);

  Game& h = StartAt(21, 11, 21, 10);
  ASSERT_TRUE(FollowTransition(h));
  EXPECT_EQ(h.pos.X, 0);
  EXPECT_EQ(h.pos.DrawnX, 0);
  EXPECT_EQ(h.pos.Y, 11);
  EXPECT_EQ(h.pos.DrawnY, 10);
}

TEST_F(FollowTransitionTest, TheFirstMatchingRecordWins) {
  world_.AddLink(kTown + 5, 0, 0, 34, 20, kInner, 1, 1);  // another area
  world_.AddLink(kTown, 0, 0, 9, 9, kInner, 2, 2);        // does not hold the walker
  world_.AddLink(kTown, 10, 10, 12, 12, kInner, 6, 7);
  // This record also holds the walker, so the result would be (30, 3) in the town if a later match
  // replaced an earlier one. The walker stands on the corner (12, 12) of the record before it, so
  // the far bounds count as inside.
  world_.AddLink(kTown, 0, 0, 34, 20, kTown, 30, 3);
  Game& g = StartAt(12, 12, 12, 11);
  ASSERT_TRUE(FollowTransition(g));
  EXPECT_EQ(g.pos.Area, kInner);
  EXPECT_EQ(g.pos.X, 6);
  EXPECT_EQ(g.pos.Y, 7);
}

TEST_F(FollowTransitionTest, NoMatchOrADestinationOffTheScreenTakesTheStepBack) {
  world_.AddLink(kTown, 10, 10, 12, 12, kInner, 40, 3);  // X beyond 34
  // The walker has stepped to Y = -1 and the link keeps that value, so the range check must look
  // at the resulting place and not just at the number in the record.
  world_.AddLink(kTown, 0, -1, 34, -1, kInner, 5, 85);   // keeps Y = -1
  world_.AddLink(kTown, 20, 0, 20, 0, kInner, -2, 3);
  struct Case {
    int x, y, drawnX, drawnY;
  };
  // The first three cases each match a link whose destination is off the screen, and the last
  // matches none. All four must end in the town at the drawn place.
  for (Case c : {Case{11, 10, 10, 10}, {5, -1, 5, 0}, {20, 0, 19, 0}, {30, 15, 30, 16}}) {
    SCOPED_TRACE("from (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    Game& g = StartAt(c.x, c.y, c.drawnX, c.drawnY);
    EXPECT_FALSE(FollowTransition(g));
    EXPECT_EQ(g.pos.Area, kTown);
    EXPECT_EQ(g.pos.X, c.drawnX);
    EXPECT_EQ(g.pos.Y, c.drawnY);
  }
}

}  // namespace
}  // namespace halfstep
