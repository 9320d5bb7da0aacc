// The two rides: object A crosses everything and lands on a landing; object B stops at the
// shoal, is left onto a landing or a dock, and meets monsters as it goes. B's battles are fought
// through a stand-in whose outcome each test arranges.
#include "world/rides.h"

#include <gtest/gtest.h>

#include "shell/exploration.h"
#include "world/story_world.h"

namespace halfstep::story {
namespace {

constexpr int kSea = 10;                   // an outdoor area
constexpr int kStartX = 10, kStartY = 10;  // cell (5, 5)
constexpr int kObjectB = 18;               // the colour of B's image, a solid tile image

class RideTest : public testing::Test {
 protected:
  // The walker on the object's cell as the exploration loop leaves it: the map drawn with the
  // object, and for A the walker drawn over it.
  Game& Board(int mode, const std::string& keys, int area = kSea, int x = kStartX,
              int y = kStartY) {
    host = std::make_unique<WatchingHost>(keys);
    g = w.Start(*host, x, y, area);
    PositionBlock& p = g->pos;
    if (mode == kRideModeA) {
      p.RideAArea = static_cast<std::int16_t>(area), p.RideAX = p.X, p.RideAY = p.Y;
    } else {
      p.RideBArea = static_cast<std::int16_t>(area), p.RideBX = p.X, p.RideBY = p.Y;
    }
    LoadMapScreen(*g);
    if (mode == kRideModeA) {
      GrabWalkerBackground(*g);
      DrawWalker(*g, 0);
    }
    g->state.EncounterCountdown = 30;
    return *g;
  }
  bool Ride(int mode) {
    return Finishes(*g, [&](Game& game) { RideLoop(game, mode, battle.AsFight()); });
  }

  StoryWorld w;
  std::unique_ptr<WatchingHost> host;
  std::unique_ptr<Game> g;
  ArrangedBattle battle;
};

TEST_F(RideTest, ObjectACrossesEveryTileAndMeetsNoMonsters) {
  w.world.Area(kSea).Set(6, 5, 1).Set(7, 5, 11).Set(8, 5, 7).Set(9, 5, 14).Set(10, 5, 15).Set(11, 5,
                                                                                              2);
  Game& game = Board(kRideModeA, "right*12 x up down");
  EXPECT_FALSE(Ride(kRideModeA));
  EXPECT_EQ(game.pos.X, 22);
  EXPECT_EQ(game.pos.Area, kSea);
  EXPECT_EQ(game.pos.RideAArea, kRiddenArea);
  EXPECT_EQ(game.state.EncounterCountdown, 30);
  EXPECT_TRUE(battle.fought.empty());
  EXPECT_EQ(PatchCentre(game, 22, 10), kRideAImage);
  EXPECT_EQ(PatchCentre(game, kStartX, kStartY), TileColour(kGroundTile));  // walker and A gone
}

TEST_F(RideTest, ObjectALandsWithAOnlyOverALanding) {
  w.world.Area(kSea).Set(7, 5, 22);
  Game& game = Board(kRideModeA, "a right*4 x A");  // the first a is over plain ground
  EXPECT_TRUE(Ride(kRideModeA));
  EXPECT_EQ(host->KeysLeft(), 0u);
  EXPECT_EQ(game.pos.RideAArea, kSea);
  EXPECT_EQ(game.pos.RideAX, 14);
  EXPECT_EQ(game.pos.RideAY, kStartY);
  // The walker's background is taken where A stands, with A in it.
  EXPECT_EQ(game.walkerBackground.bytes.at(kImageHeaderSize + 8 * kTileSize + 8), kRideAImage);
}

TEST_F(RideTest, BoardingAndLandingObjectAFromTheWalk) {
  w.world.Area(kSea).Set(5, 5, 22);
  Game& game = Board(kRideModeA, "a right left a down");
  PlayUntilScriptEnds(game, ExplorationLoop);
  EXPECT_EQ(game.pos.RideAArea, kSea);
  EXPECT_EQ(game.pos.RideAX, kStartX);
  EXPECT_EQ(game.pos.X, kStartX);
  EXPECT_EQ(game.pos.Y, kStartY + 1);  // walking on from the landing
  EXPECT_EQ(PatchCentre(game, kStartX, kStartY + 1), game.pos.AnimFrame + 29 + kFacingDown);
}

TEST_F(RideTest, AScreenEdgeChangesAreaByTheOutdoorRuleWhateverTheArea) {
  struct Case {
    int area, to;
  };
  for (Case c : {Case{kSea, kSea + 1}, {64, 1}, {kArea, 1}}) {
    SCOPED_TRACE(c.area);
    Game& game = Board(kRideModeA, "right", c.area, 34, kStartY);
    EXPECT_FALSE(Ride(kRideModeA));
    EXPECT_EQ(game.pos.Area, c.to);
    EXPECT_EQ(game.pos.X, 0);
    EXPECT_EQ(game.pos.DrawnX, 0);
    EXPECT_EQ(PatchCentre(game, 0, kStartY), kRideAImage);
  }
}

TEST_F(RideTest, EscapeEndsTheProgramOnEitherObject) {
  for (int mode : {kRideModeA, kRideModeB}) {
    Game& game = Board(mode, "right esc");
    EXPECT_THROW(RideLoop(game, mode, battle.AsFight()), ProgramEnded);
  }
}

TEST_F(RideTest, ObjectBStopsAtTheShoalAndPassesEverythingElse) {
  w.world.Area(kSea).Set(6, 5, 5).Set(7, 5, 2);  // a wall, then the shoal
  Game& game = Board(kRideModeB, "right*6");
  EXPECT_FALSE(Ride(kRideModeB));
  EXPECT_EQ(game.pos.X, 13);  // X 14 stands on cell 7
  EXPECT_EQ(game.pos.DrawnX, 13);
  EXPECT_EQ(PatchCentre(game, 13, kStartY), TileColour(kObjectB));
  EXPECT_EQ(PatchCentre(game, kStartX, kStartY), TileColour(kGroundTile));
}

TEST_F(RideTest, ObjectBIsLeftOnItsCellWhenSteeredOntoALandingOrADock) {
  for (int tile : {22, 24}) {
    SCOPED_TRACE(tile);
    w.world.Area(kSea).Set(6, 5, tile);
    Game& game = Board(kRideModeB, "left right right");
    EXPECT_TRUE(Ride(kRideModeB));
    EXPECT_EQ(host->KeysLeft(), 0u);
    EXPECT_EQ(game.pos.RideBArea, kSea);
    EXPECT_EQ(game.pos.RideBX, kStartX);
    EXPECT_EQ(game.pos.RideBY, kStartY);
    EXPECT_EQ(game.pos.X, kStartX + 1);  // the walker goes on from the landing
    EXPECT_EQ(game.pos.DrawnX, kStartX);
    EXPECT_EQ(game.state.EncounterCountdown, 28);  // the key that leaves counts no step
    EXPECT_EQ(game.walkerBackground.bytes.at(kImageHeaderSize + 8 * kTileSize + 8),
              TileColour(kObjectB));
    EXPECT_EQ(PatchCentre(game, kStartX, kStartY), TileColour(kObjectB));
  }
}

TEST_F(RideTest, ObjectBCountsEveryKeyAndMeetsMonstersOnlyBelowZero) {
  Game& game = Board(kRideModeB, "x y right");
  game.state.EncounterCountdown = 2;
  game.BattleOutcome = 2;
  EXPECT_FALSE(Ride(kRideModeB));
  EXPECT_EQ(battle.fought, std::vector<int>{0});  // on the third key only: 1, 0, then -1
  EXPECT_EQ(battle.outcomeAtStart, std::vector<int>{0});
  EXPECT_GE(game.state.EncounterCountdown, 5);
  EXPECT_LE(game.state.EncounterCountdown, 47);
  // The battle's map redraw left B out; it is drawn again where it stands.
  EXPECT_EQ(PatchCentre(game, kStartX + 1, kStartY), TileColour(kObjectB));
  EXPECT_EQ(game.display.GetPixel(0, 0), TileColour(kGroundTile));
}

TEST_F(RideTest, WOpensThePartyMenuAndTheRideGoesOnWhenItCloses) {
  for (int n = 0; n < 3; ++n) {  // the menu shows the members' portraits
    w.world.SetPortrait(n, MakeImageBlock(8, 8, std::vector<std::uint8_t>(64, 1)));
  }
  for (int mode : {kRideModeA, kRideModeB}) {
    SCOPED_TRACE(mode);
    Game& game = Board(mode, "right w s");  // S closes the menu
    g->display.FillRect(0, 0, 319, 199, 9);
    EXPECT_FALSE(Ride(mode));
    EXPECT_EQ(game.state.EncounterCountdown, mode == kRideModeB ? 28 : 30);
    // The menu drew the map again as it closed; the ridden object is drawn again over it.
    EXPECT_EQ(game.display.GetPixel(0, 0), TileColour(kGroundTile));
    EXPECT_EQ(PatchCentre(game, kStartX + 1, kStartY),
              mode == kRideModeA ? kRideAImage : TileColour(kObjectB));
    EXPECT_EQ(game.pos.X, kStartX + 1);
  }
}

TEST_F(RideTest, ABattleLostOnObjectBEndsTheRide) {
  battle.outcome = 3;
  Game& game = Board(kRideModeB, "x x");
  game.state.EncounterCountdown = 0;
  EXPECT_TRUE(Ride(kRideModeB));
  EXPECT_EQ(host->KeysLeft(), 1u);
  EXPECT_EQ(game.BattleOutcome, 3);
  EXPECT_EQ(game.pos.RideBArea, kRiddenArea);
}

}  // namespace
}  // namespace halfstep::story
