#include "shell/exploration.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/battle_data.h"
#include "support/world_fixture.h"
#include "town/town_fixture.h"
#include "ui/image.h"
#include "ui/screen_text.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

constexpr int kTown = 70;
constexpr int kInner = 71;
constexpr int kSafe = 134;

class ExplorationTest : public testing::Test {
 protected:
  void SetUp() override { world_.Area(kSafe); }

  // Runs the loop from (x, y) of `area` until the keys are used up.
  Game& Walk(const std::string& keys, int area = kTown, int x = 10, int y = 10) {
    session_ = world_.Start(keys);
    Game& g = session_->game;
    PlaceWalker(g, area, x, y);
    PlayUntilScriptEnds(g, ExplorationLoop);
    return g;
  }
  // The countdown the loop draws on entry (every game starts from the same seed).
  int EntryCountdown() { return Walk("").state.EncounterCountdown; }
  HeadlessHost& host() { return session_->host; }

  WorldFixture world_;
  std::unique_ptr<WorldSession> session_;
};

TEST_F(ExplorationTest, EntryDrawsTheWalkerAndAFreshCountdown) {
  int countdown = EntryCountdown();
  Game& g = session_->game;
  EXPECT_GE(countdown, 5);
  EXPECT_LE(countdown, 47);
  EXPECT_EQ(PatchCentre(g, 10, 10), 1 + 29 + kFacingDown);
  EXPECT_EQ(host().FramesPresented(), 1u);
}

TEST_F(ExplorationTest, ArrowsMoveHalfATileAndTurnTheWalker) {
  struct Case {
    const char* key;
    int x, y, facing;
  };
  for (Case c : {Case{"up", 10, 9, kFacingUp},
                 {"down", 10, 11, kFacingDown},
                 {"left", 9, 10, kFacingLeft},
                 {"right", 11, 10, kFacingRight}}) {
    Game& g = Walk(c.key);
    EXPECT_EQ(g.pos.X, c.x) << c.key;
    EXPECT_EQ(g.pos.Y, c.y) << c.key;
    EXPECT_EQ(g.pos.Facing, c.facing) << c.key;
    EXPECT_EQ(PatchCentre(g, c.x, c.y), 29 + c.facing) << c.key;  // second draw: phase 0
  }
}

TEST_F(ExplorationTest, EveryKeyIsOneStepAndOneFrame) {
  Walk("right*5 left*2 c x");
  EXPECT_EQ(session_->game.pos.X, 13);
  EXPECT_EQ(host().FramesPresented(), 1u + 9u);
}

TEST_F(ExplorationTest, AWallTurnsTheWalkerKeepsItInPlaceAndStillCountsAStep) {
  int start = EntryCountdown();
  world_.Area(kTown).Set(6, 5, 5);  // X 11 belongs to column 6
  Game& g = Walk("right");
  EXPECT_EQ(g.pos.X, 10);
  EXPECT_EQ(g.pos.Facing, kFacingRight);
  EXPECT_EQ(g.state.EncounterCountdown, start - 1);
  EXPECT_EQ(g.pos.AnimFrame, 0);  // the blocked step still turned the phase
  EXPECT_EQ(PatchCentre(g, 10, 10), 29 + kFacingRight);
}

TEST_F(ExplorationTest, TilesOneToThirteenBlockAndTheRestCanBeWalked) {
  for (int tile : {1, 2, 5, 7, 11, 12, 13, 14, 18, 22, 23, 24, 26, 28}) {
    world_.Area(kTown).Set(6, 5, tile);
    Game& g = Walk("right");
    EXPECT_EQ(g.pos.X, tile < 14 ? 10 : 11) << "tile " << tile;
  }
}

TEST_F(ExplorationTest, OddPositionsLookAtTheEvenNeighbourCell) {
  world_.Area(kTown).Set(2, 5, 5);
  EXPECT_EQ(Walk("right right right", kTown, 0, 10).pos.X, 2);  // X 3 is column 2
  world_.Area(kTown).Set(2, 5, kGroundTile).Set(0, 5, 5);
  EXPECT_EQ(Walk("left", kTown, 2, 10).pos.X, 2);  // X 1 is column 0
}

TEST_F(ExplorationTest, CPressedThreeTimesBringsBackTheFirstLook) {
  struct Case {
    const char* keys;
    int look;
  };
  for (Case c : {Case{"c", 37}, {"C c", 45}, {"c c C", 29}}) {
    Game& g = Walk(c.keys);
    EXPECT_EQ(g.pos.WalkerLook, c.look) << c.keys;
    EXPECT_EQ(PatchCentre(g, 10, 10), g.pos.AnimFrame + c.look + kFacingDown) << c.keys;
  }
}

TEST(CycleWalkerLook, StepsByEightAndWrapsAfterFiftyTwo) {
  WorldFixture world;
  auto session = world.Start();
  Game& g = session->game;
  for (auto [from, to] : {std::pair{29, 37}, {37, 45}, {45, 29}, {52, 36}}) {
    g.pos.WalkerLook = static_cast<std::int16_t>(from);
    CycleWalkerLook(g);
    EXPECT_EQ(g.pos.WalkerLook, to);
  }
}

TEST_F(ExplorationTest, EscapeEndsTheProgramAtOnce) {
  session_ = world_.Start("right esc right");
  Game& g = session_->game;
  PlaceWalker(g, kTown, 10, 10);
  EXPECT_THROW(ExplorationLoop(g), ProgramEnded);
  EXPECT_EQ(g.pos.X, 11);
  EXPECT_EQ(host().KeysLeft(), 1u);
}

TEST_F(ExplorationTest, SafeAreasDoNotCountSteps) {
  int start = EntryCountdown();
  Game& g = Walk("right left down up " + std::string("right*60 left*60"), kSafe);
  EXPECT_EQ(g.state.EncounterCountdown, start);
}

TEST_F(ExplorationTest, LeavingASafeAreaByItsGateDoesNotChangeTheCountdown) {
  int start = EntryCountdown();
  world_.Area(kSafe).Set(6, 5, 15);
  world_.AddLink(kSafe, 11, 9, 12, 11, kTown, 3, 3);
  Game& g = Walk("right", kSafe);
  EXPECT_EQ(g.pos.Area, kTown);
  EXPECT_EQ(g.state.EncounterCountdown, start);
}

TEST_F(ExplorationTest, TheCountdownRunningOutBringsABattleAndAFreshCountdown) {
  AddBattleFiles(world_, BattleData{});
  int start = EntryCountdown();
  auto steps = [](int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += i % 2 == 0 ? "right " : "left ";
    return keys;
  };
  EXPECT_EQ(Walk(steps(start - 1)).state.EncounterCountdown, 1);
  // This game's party has no hit points: it falls in the first turn, a key closes the defeat,
  // and the loop ends without waiting for the key after it.
  Game& g = Walk(steps(start) + "a right");
  EXPECT_GE(g.state.EncounterCountdown, 3);
  EXPECT_LE(g.state.EncounterCountdown, 45);
  EXPECT_EQ(g.BattleOutcome, 3);
  EXPECT_EQ(host().KeysLeft(), 1u);
}

TEST_F(ExplorationTest, EveryStepAgainstAChestOrAPersonOpensItAgain) {
  struct Case {
    const char* what;
    int tile;
    const char* shown;  // the first line of the box, at row 4 from column 12
  };
  world_.SetTextFile("tbox.dat", "70 11 10 11 10 3\n");
  world_.SetTextFile("talk.dat", "70 11 10 11 10 1 1\n");
  world_.SetTextFile("text.dat", "Hello, traveller");
  // The box's first line once the keys are used up; the text needs colours to show.
  auto shownAfter = [&](const std::string& keys) {
    session_ = world_.Start(keys);
    Game& g = session_->game;
    g.state.TitleColour = 113;
    g.state.TextColour = 123;
    PlaceWalker(g, kTown, 10, 10);
    PlayUntilScriptEnds(g, ExplorationLoop);
    return ScreenText(g.display.CurrentFrame()).substr(3 * 41 + 11, 16);
  };
  for (Case c : {Case{"a chest", 7, "You have found.."}, {"a person", 11, "Hello, traveller"}}) {
    SCOPED_TRACE(c.what);
    world_.Area(kTown).Set(6, 5, c.tile);
    // The first push shows the box and the key closes it, with the walker where it was.
    EXPECT_NE(shownAfter("right a"), c.shown);
    EXPECT_EQ(session_->game.pos.X, 10);
    // The second push against the same cell opens it once more.
    EXPECT_EQ(shownAfter("right a right"), c.shown);
  }
}

TEST(ExplorationDoor, StandingOnADoorDoesNotEnterItAgainButSteppingBackOnDoes) {
  // The door cell (5, 6) holds Y 11 to 13, so the step below the door after leaving is still on
  // it.
  auto run = [](const std::string& keys) {
    TownFixture town;
    town.world.Area(kTownArea).Set(5, 6, 14);
    town.AddDoor(kTownArea, 10, 11, 10, 13, 2, 4);
    auto session = town.Start(keys);
    PlayUntilScriptEnds(session->game, ExplorationLoop);
    return session;
  };
  // Onto the door, out of the store ("s x"), then a look change and a step within the cell.
  auto standing = run("down s x c up");
  EXPECT_EQ(standing->game.pos.Y, 11);
  EXPECT_EQ(Row(standing->game, 4).find("Store 2"), std::string::npos);
  // Off the door and back on enters the store again.
  auto back = run("down s x c up up down");
  EXPECT_EQ(back->game.pos.Y, 11);
  EXPECT_NE(Row(back->game, 4).find("Store 2"), std::string::npos);
}

TEST_F(ExplorationTest, ATransitionTileChangesAreaWithoutCountingTheStep) {
  int start = EntryCountdown();
  world_.Area(kTown).Set(6, 5, 17);
  world_.Area(kInner).Set(5, 5, 23);
  world_.AddLink(kTown, 11, 9, 12, 11, kInner, 4, 4);
  Game& g = Walk("right");
  EXPECT_EQ(g.pos.Area, kInner);
  EXPECT_EQ(g.pos.X, 4);
  EXPECT_EQ(g.pos.Y, 4);
  EXPECT_EQ(g.pos.DrawnX, 4);
  EXPECT_EQ(g.state.EncounterCountdown, start);
  // The walker's old place shows the new area, not the old one's background.
  EXPECT_EQ(g.display.GetPixel(PixelOf(10) + 8, PixelOf(10) + 8), TileColour(23));
  EXPECT_EQ(PatchCentre(g, 4, 4), 29 + kFacingRight);
  EXPECT_EQ(host().FramesPresented(), 2u);
}

TEST_F(ExplorationTest, TheOldBackgroundIsNotPutBackOnTheScreenATransitionDrew) {
  world_.Area(kTown).Set(6, 5, 17);
  world_.Area(kInner).Set(5, 2, 23);
  world_.AddLink(kTown, 11, 9, 12, 11, kInner, 80, 4);  // X is kept, so DrawnX stays 10
  Game& g = Walk("right");
  EXPECT_EQ(g.pos.Area, kInner);
  EXPECT_EQ(g.pos.X, 11);
  EXPECT_EQ(g.pos.Y, 4);
  // Cell (5, 2) under the old drawn position (10, 4) stays as the new area drew it.
  for (int x = 17 * 5; x < 17 * 6; ++x) {
    EXPECT_EQ(g.display.GetPixel(x, PixelOf(4) + 1), TileColour(23)) << "x " << x;
  }
}

TEST_F(ExplorationTest, ATransitionActsOnlyWhenTheTileUnderTheWalkerChanges) {
  int start = EntryCountdown();
  world_.Area(kTown).Set(6, 5, 17);
  world_.Area(kInner).Set(2, 2, 19);
  world_.AddLink(kTown, 11, 9, 12, 11, kInner, 4, 4);
  world_.AddLink(kInner, 3, 3, 5, 5, kTown, 10, 14);
  // Arriving on the stairs, turning the look and stepping within their cell stay inside.
  EXPECT_EQ(Walk("right c down").pos.Area, kInner);
  // Stepping off and back on goes back.
  Game& g = Walk("right c down down up");
  EXPECT_EQ(g.pos.Area, kTown);
  EXPECT_EQ(g.pos.X, 10);
  EXPECT_EQ(g.pos.Y, 14);
  EXPECT_EQ(g.state.EncounterCountdown, start - 2);
}

TEST_F(ExplorationTest, ATransitionTileWithoutALinkTakesTheStepBack) {
  world_.Area(kTown).Set(6, 5, 21);
  Game& g = Walk("right right");
  EXPECT_EQ(g.pos.Area, kTown);
  EXPECT_EQ(g.pos.X, 10);
  EXPECT_EQ(g.pos.DrawnX, 10);
  EXPECT_EQ(PatchCentre(g, 10, 10), 1 + 29 + kFacingRight);
}

TEST_F(ExplorationTest, AnInnerScreenEdgeWithoutALinkKeepsTheWalkerOnTheScreen) {
  for (auto [key, x, y] :
       {std::tuple{"left", 0, 10}, {"up", 10, 0}, {"right", 34, 10}, {"down", 10, 20}}) {
    Game& g = Walk(key, kTown, x, y);
    EXPECT_EQ(g.pos.Area, kTown) << key;
    EXPECT_EQ(g.pos.X, x) << key;
    EXPECT_EQ(g.pos.Y, y) << key;
  }
}

TEST_F(ExplorationTest, AnInnerScreenEdgeFollowsItsLink) {
  world_.AddLink(kTown, -1, 0, -1, 20, kInner, 34, 80);
  Game& g = Walk("left", kTown, 0, 7);
  EXPECT_EQ(g.pos.Area, kInner);
  EXPECT_EQ(g.pos.X, 34);
  EXPECT_EQ(g.pos.Y, 7);
}

TEST_F(ExplorationTest, WRedrawsTheMapAndTheWalkerGoesOn) {
  for (int n = 0; n < 3; ++n)
    world_.SetPortrait(n, MakeImageBlock(8, 8, std::vector<std::uint8_t>(64, 1)));
  session_ = world_.Start("w s right");  // the party menu, closed with S
  Game& g = session_->game;
  PlaceWalker(g, kTown, 10, 10);
  g.display.FillRect(0, 0, 40, 40, 9);
  PlayUntilScriptEnds(g, ExplorationLoop);
  EXPECT_EQ(g.display.GetPixel(20, 20), TileColour(kGroundTile));
  EXPECT_EQ(g.pos.X, 11);
  EXPECT_EQ(g.display.GetPixel(PixelOf(10), PixelOf(10)), TileColour(kGroundTile));
}

TEST_F(ExplorationTest, SteppingOntoObjectBBoardsItAndTheRideCarriesIt) {
  session_ = world_.Start("right*5");
  Game& g = session_->game;
  g.pos.RideBArea = kTown, g.pos.RideBX = 12, g.pos.RideBY = 10;
  PlaceWalker(g, kTown, 10, 10);
  PlayUntilScriptEnds(g, ExplorationLoop);
  // Two steps reach B; the other three steer it, and the cell it left shows the ground again.
  EXPECT_EQ(g.pos.X, 15);
  EXPECT_EQ(g.pos.RideBArea, kRiddenArea);
  EXPECT_EQ(PatchCentre(g, 15, 10), TileColour(kRideBImage + 1));
  EXPECT_EQ(PatchCentre(g, 12, 10), TileColour(kGroundTile));
}

}  // namespace
}  // namespace halfstep
