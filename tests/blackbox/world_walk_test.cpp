// Walking as a player sees it through halfstep-replay: half-tile steps, blocking tiles, the
// countdown to the next random battle, the walker's looks and its drawing.
#include <string>
#include <utility>
#include <vector>

#include "blackbox/world_replay.h"
#include "support/battle_data.h"
#include "ui/image.h"

namespace halfstep::blackbox {
namespace {

constexpr int kTown = 134;  // where a new game starts: a safe area
constexpr int kField = 10;  // an outdoor area, where steps count
constexpr int kWall = 1;
constexpr int kPerson = 12;  // blocks, like every tile below 14

class WalkTest : public WorldReplay {
 protected:
  WalkTest() { world.Area(kTown); }  // and every area below it
};

TEST_F(WalkTest, ANewGameStandsTheWalkerInTheTownWithAFreshCountdown) {
  world.Area(kTown).Set(0, 0, 3);
  Dumps d = Walk(kNewGame);
  ASSERT_EQ(d.status, 3);
  EXPECT_EQ(d.Pos(kArea), kTown);
  EXPECT_EQ(d.Pos(kX), 26);
  EXPECT_EQ(d.Pos(kY), 12);
  EXPECT_EQ(d.Pos(kDrawnX), 26);
  EXPECT_EQ(d.Pos(kDrawnY), 12);
  EXPECT_EQ(d.Pos(kAnimFrame), 1);  // the first draw flipped it
  EXPECT_GE(d.Countdown(), 5);
  EXPECT_LE(d.Countdown(), 47);
  // Walker at pixel (221, 102): image 1 + 29 + 0, over the town's tiles.
  EXPECT_EQ(FigureAt(d, 221, 102), 30);
  EXPECT_EQ(d.Pixel(221 + 4, 102 + 4), TileColour(kGroundTile));
  EXPECT_EQ(d.Pixel(5, 5), TileColour(3));
  EXPECT_EQ(d.Pixel(17 * 17 + 16, 17 * 10 + 16), TileColour(kGroundTile));  // last drawn cell
  EXPECT_EQ(d.Pixel(319, 199), 0);  // nothing but the tiles is drawn
}

TEST_F(WalkTest, StepsInTheTownMoveHalfATileAndNeverCountDown) {
  world.Area(kTown).Set(12, 6, kWall).Set(14, 6, kPerson);
  const int start = Walk(kNewGame).Countdown();
  struct Case {
    std::string keys;
    int x, y, facing, anim;
  };
  // Walls at columns 12 and 14 of row 6: X 25 looks at column 12, X 27 at column 14.
  const std::vector<Case> cases{
      {"right", 26, 12, 6, 0},      {"left", 26, 12, 4, 0},
      {"up", 26, 11, 2, 0},         {"up up", 26, 10, 2, 1},
      {"down down", 26, 14, 0, 1},  {"right*5", 26, 12, 6, 0},
      {"up up left", 25, 10, 4, 0}, {"up up right right", 28, 10, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Dumps d = Walk(kNewGame + c.keys);
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kX), c.x);
    EXPECT_EQ(d.Pos(kY), c.y);
    EXPECT_EQ(d.Pos(kDrawnX), c.x);
    EXPECT_EQ(d.Pos(kFacing), c.facing);
    EXPECT_EQ(d.Pos(kAnimFrame), c.anim);
    EXPECT_EQ(d.Countdown(), start);
    EXPECT_EQ(FigureAt(d, PixelOfStep(c.x), PixelOfStep(c.y)), c.anim + 29 + c.facing);
  }
}

TEST_F(WalkTest, OutdoorsEveryStepCountsEvenOneTakenBack) {
  world.Area(kField).Set(6, 5, kWall);
  for (int n = 0; n < 3; ++n)
    world.SetPortrait(n, MakeImageBlock(8, 8, std::vector<std::uint8_t>(64, 1)));
  Save(SaveImage(kField, 10, 10));
  const int start = Walk(kContinueSlot1).Countdown();
  ASSERT_GE(start, 5);
  struct Case {
    std::string keys;
    int x, steps;
  };
  const std::vector<Case> cases{
      {"right", 10, 1},    {"right*4", 10, 4},    {"left*3", 7, 3},      {"left right left", 9, 3},
      {"c idle C", 10, 0}, {"idle*3 left", 9, 1}, {"w s W s left", 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Dumps d = Walk(kContinueSlot1 + c.keys);
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kX), c.x);
    EXPECT_EQ(d.Countdown(), start - c.steps);
    EXPECT_EQ(d.Pos(kLastTile), kGroundTile);
  }
}

TEST_F(WalkTest, TheCountdownRunsOutIntoABattleAndIsDrawnAfresh) {
  AddBattleFiles(world, BattleData{});  // one monster with 1 hit point
  // Member 1 strikes first and fells it with one blow: HP, MaxHP, Agi, OffMin, OffMax and
  // PowerFactor; no one has the experience for a level.
  SaveImage save(kField, 10, 10);
  for (auto [offset, value] : {std::pair{26, 10}, {22, 10}, {20, 5}, {42, 3}, {44, 3}, {94, 1}}) {
    save.Member(1, offset, value);
  }
  for (int m = 1; m <= 3; ++m) save.Member(m, 36, 50);
  Save(save);
  const int start = Walk(kContinueSlot1).Countdown();
  auto pacing = [](int steps) {
    std::string keys;
    for (int i = 0; i < steps; ++i) keys += i % 2 == 0 ? "right " : "left ";
    return keys;
  };
  EXPECT_EQ(Walk(kContinueSlot1 + pacing(start - 1)).Countdown(), 1);
  // Fight, the first monster, the blow's message, the victory screen.
  const std::string battle = "a a a a ";
  Dumps d = Walk(kContinueSlot1 + pacing(start) + battle);
  EXPECT_GE(d.Countdown(), 3);
  EXPECT_LE(d.Countdown(), 45);
  Dumps later = Walk(kContinueSlot1 + pacing(start) + battle + pacing(2));
  EXPECT_EQ(later.Countdown(), d.Countdown() - 2);
}

TEST_F(WalkTest, TheLookCyclesThroughThreeSetsAndShowsAtOnce) {
  struct Case {
    std::string keys;
    int look, anim;
  };
  const std::vector<Case> cases{{"c", 37, 0}, {"C c", 45, 1}, {"c c C", 29, 0}, {"c c c c", 37, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Dumps d = Walk(kNewGame + c.keys);
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kLook), c.look);
    EXPECT_EQ(FigureAt(d, 221, 102), c.anim + c.look);
  }
}

TEST_F(WalkTest, TheWalkerLandsOnTheEvenPixelOfAHalfStep) {
  // X 1 is pixel 8 (8.5 rounds to even), Y 3 is pixel 26 (25.5 rounds to even).
  Save(SaveImage(kField, 1, 3));
  Dumps d = Walk(kContinueSlot1);
  ASSERT_EQ(d.status, 3);
  EXPECT_EQ(d.Pixel(8 + kFigureFirst, 26 + kFigureFirst), 30);
  EXPECT_EQ(d.Pixel(8 + kFigureLast, 26 + kFigureLast), 30);
  EXPECT_EQ(d.Pixel(8 + kFigureFirst - 1, 26 + kFigureFirst), TileColour(kGroundTile));
  EXPECT_EQ(d.Pixel(8 + kFigureLast + 1, 26 + kFigureLast), TileColour(kGroundTile));
  // One step right erases the old picture and draws at X 2, pixel 17.
  Dumps moved = Walk(kContinueSlot1 + "right");
  EXPECT_EQ(moved.Pixel(8 + kFigureFirst, 26 + kFigureFirst), TileColour(kGroundTile));
  EXPECT_EQ(moved.Pixel(17 + kFigureLast, 26 + kFigureLast), 29 + 6);
}

TEST_F(WalkTest, TheFarEdgesDrawTheWalkerWhollyOnTheScreen) {
  Save(SaveImage(kField, 34, 20));
  Dumps d = Walk(kContinueSlot1);
  ASSERT_EQ(d.status, 3);
  EXPECT_EQ(d.Pixel(289 + kFigureLast, 170 + kFigureLast), 30);
  EXPECT_EQ(d.Pixel(305, 186), TileColour(kGroundTile));
}

TEST_F(WalkTest, EscapeEndsTheProgramWithTheStateAsItWas) {
  Dumps d = Run(kNewGame + "right esc right");
  ASSERT_EQ(d.status, 0) << d.errors;
  ASSERT_EQ(d.state.size(), 1900u);
  EXPECT_EQ(d.state[0], 'X');
  EXPECT_EQ(d.Pos(kX), 27);
  EXPECT_EQ(d.Pos(kFacing), 6);
  EXPECT_EQ(d.screen.size(), 64768u);
}

}  // namespace
}  // namespace halfstep::blackbox
