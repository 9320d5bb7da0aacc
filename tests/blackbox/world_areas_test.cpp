// Changing areas as a player sees it through halfstep-replay: the outdoor screens' arrangement,
// town links at screen edges and on transition tiles, the map hooks of areas 65, 145 and the
// ridable objects, and data that the walk cannot use.
#include <string>
#include <vector>

#include "blackbox/world_replay.h"

namespace halfstep::blackbox {
namespace {

constexpr int kMarkTile = 18;  // plain ground in a colour of its own
constexpr int kWall = 1;

struct Link {
  // The corners x1, y1 to x2, y2 are steps and belong to the rectangle; -1 or 21 as Y lies one
  // step off the screen, whose rows run from 0 to 20. v1 is the area to enter, v2 the X to arrive
  // at, or 80 and above to keep the present X, and v3 the Y to arrive at.
  int area, x1, y1, x2, y2, v1, v2, v3;
};

// A fresh directory per case, so links and maps of one case cannot help another.
struct CaseWorld {
  CaseWorld() { world.AddStartupFiles(); }
  CaseWorld& Links(const std::vector<Link>& links) {
    // The records go in as listed. The walk takes the first one that fits, so their order is part
    // of a case.
    for (const Link& l : links) world.AddLink(l.area, l.x1, l.y1, l.x2, l.y2, l.v1, l.v2, l.v3);
    return *this;
  }
  CaseWorld& Save(const SaveImage& save) {
    world.SetFile("savefile.dat", save.Bytes());
    return *this;
  }
  WorldFixture world;
};

// Every run that continues slot 1 with seed 1 draws the same countdown on entering the walk.
// Call it before a test makes its own directories: the first call makes one of its own.
int ContinueCountdown() {
  // Kept in a static, so the replay runs once per process and later calls return the same number.
  // The tests compare against it to see whether a step was counted.
  static const int countdown = [] {
    CaseWorld c;
    c.world.Area(10);
    c.Save(SaveImage(10, 10, 10));
    return WalkIn(c.world, kContinueSlot1).Countdown();
  }();
  return countdown;
}

// Cells are 17 pixels wide and high, so cell 6 covers pixels 102 to 118 and has its centre at 110.
int CellCentre(int cell) { return 17 * cell + 8; }

TEST(WorldAreas, OutdoorScreenEdgesFollowTheEightWideArrangement) {
  const int start = ContinueCountdown();
  struct Case {
    int area, x, y;
    std::string key;
    int toArea, toX, toY;
  };
  // Sideways the number changes by 1 and 64 runs on to 1; downwards it grows by 8, as from 20 to
  // 28. Between the top and bottom rows, 1 pairs with 64 and 5 with 60, both adding up to 65, but
  // 2 pairs with 57, so that one sum does not give every neighbour.
  const std::vector<Case> cases{
      {1, 10, 0, "up", 64, 10, 20},    {5, 10, 0, "up", 60, 10, 20},
      {60, 10, 20, "down", 5, 10, 0},  {64, 10, 20, "down", 1, 10, 0},
      {57, 10, 20, "down", 2, 10, 0},  {2, 10, 0, "up", 57, 10, 20},
      {8, 34, 7, "right", 9, 0, 7},    {9, 0, 7, "left", 8, 34, 7},
      {64, 34, 7, "right", 1, 0, 7},   {1, 0, 7, "left", 64, 34, 7},
      {20, 13, 20, "down", 28, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + " " + c.key);
    CaseWorld w;
    // Each area marks the column of its number modulo 18, so the screen tells which one is drawn.
    for (int a : {c.area, c.toArea}) w.world.Area(a).Set(a % 18, 9, kMarkTile);
    w.world.Area(64);
    w.Save(SaveImage(c.area, c.x, c.y).Pos(kFacing, 2));
    Dumps d = WalkIn(w.world, kContinueSlot1 + c.key);
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kArea), c.toArea);
    EXPECT_EQ(d.Pos(kX), c.toX);
    EXPECT_EQ(d.Pos(kY), c.toY);
    EXPECT_EQ(d.Pos(kDrawnX), c.toX);
    EXPECT_EQ(d.Pos(kDrawnY), c.toY);
    // Crossing an edge outdoors counts as a step like any other.
    EXPECT_EQ(d.Countdown(), start - 1);
    EXPECT_EQ(d.Pixel(CellCentre(c.toArea % 18), CellCentre(9)), TileColour(kMarkTile));
    // The two areas of a case never share a column modulo 18, so the old area's mark must have
    // given way to plain ground here.
    EXPECT_EQ(d.Pixel(CellCentre(c.area % 18), CellCentre(9)), TileColour(kGroundTile));
    EXPECT_EQ(d.Pos(kFacing) + d.Pos(kAnimFrame) + 29,
              FigureAt(d, PixelOfStep(c.toX), PixelOfStep(c.toY)));
  }
}

TEST(WorldAreas, ATownScreenEdgeFollowsTheFirstLinkThatCoversTheStep) {
  struct Case {
    const char* what;
    std::vector<Link> links;
    int toArea, toX, toY;
  };
  // The step up from (10, 0) looks for a record that covers (10, -1). An arrival X of 0 is a real
  // column and does not mean "keep". In the last case the first rectangle ends at X 9 and misses,
  // and the second, one step wide, fits.
  const std::vector<Case> cases{
      {"80 keeps X", {{70, 0, -1, 34, -1, 71, 80, 20}}, 71, 10, 20},
      {"above 80 keeps X", {{70, 0, -1, 34, -1, 71, 200, 20}}, 71, 10, 20},
      {"0 sets X", {{70, 0, -1, 34, -1, 71, 0, 20}}, 71, 0, 20},
      {"below 80 sets X", {{70, 0, -1, 34, -1, 71, 34, 19}}, 71, 34, 19},
      {"the earlier record wins",
       {{70, 0, -1, 34, -1, 72, 5, 5}, {70, 0, -1, 34, -1, 71, 6, 6}},
       72,
       5,
       5},
      {"another area's record is passed over",
       {{71, 0, -1, 34, -1, 72, 5, 5}, {70, 0, -1, 34, -1, 73, 3, 4}},
       73,
       3,
       4},
      {"a rectangle's edges are inside it",
       {{70, 0, -1, 9, -1, 72, 1, 1}, {70, 10, -1, 10, -1, 71, 2, 2}},
       71,
       2,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseWorld w;
    // The cases start in 70 and arrive in 71 to 73, yet the highest area alone is asked for: they
    // rely on the lower ones coming with it.
    w.world.Area(73);
    w.Links(c.links).Save(SaveImage(70, 10, 0));
    Dumps d = WalkIn(w.world, kContinueSlot1 + "up");
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kArea), c.toArea);
    EXPECT_EQ(d.Pos(kX), c.toX);
    EXPECT_EQ(d.Pos(kY), c.toY);
    EXPECT_EQ(d.Pos(kDrawnX), c.toX);
    EXPECT_EQ(d.Pos(kDrawnY), c.toY);
    // The figure's image number is 29 plus the facing plus the animation frame; 2 is facing up.
    EXPECT_EQ(FigureAt(d, PixelOfStep(c.toX), PixelOfStep(c.toY)), d.Pos(kAnimFrame) + 29 + 2);
  }
}

TEST(WorldAreas, AStepOffAnUnsafeScreenCountsEvenWhenItArrivesInASafeArea) {
  const int start = ContinueCountdown();
  struct Case {
    int from, to, steps;
  };
  // The area that is left decides: 100 to 140 takes one off the countdown, 140 to 141 takes
  // nothing, and 133 to 134 takes one.
  for (const Case& c : std::vector<Case>{{100, 140, 1}, {140, 141, 0}, {133, 134, 1}}) {
    SCOPED_TRACE(c.from);
    CaseWorld w;
    w.world.Area(141);
    // The step down from row 20 looks up Y 21, just below the screen. 80 keeps X, and the walker
    // arrives on row 0.
    w.Links({{c.from, 0, 21, 34, 21, c.to, 80, 0}}).Save(SaveImage(c.from, 10, 20));
    Dumps d = WalkIn(w.world, kContinueSlot1 + "down");
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kArea), c.to);
    EXPECT_EQ(d.Pos(kY), 0);
    EXPECT_EQ(d.Countdown(), start - c.steps);
  }
}

TEST(WorldAreas, TransitionTilesChangeAreaWithoutCountingTheStep) {
  const int start = ContinueCountdown();
  // The walker at (10, 10) steps right to X 11, which looks at cell (6, 5).
  for (int tile : {15, 16, 17, 19, 20, 21}) {
    // An ordinary step counts in 70 but not in 140. The countdown must stay the same in both, so
    // in 70 it is the transition that prevents the count.
    for (int area : {70, 140}) {
      SCOPED_TRACE(std::to_string(tile) + " in area " + std::to_string(area));
      CaseWorld w;
      w.world.Area(area).Set(6, 5, tile);
      // Cell (5, 5) is where the walker stood at (10, 10) in the old area. Its own tile in the new
      // area shows whether the old background is painted over it.
      w.world.Area(71).Set(5, 5, 23);
      w.Links({{area, 11, 10, 11, 10, 71, 4, 4}}).Save(SaveImage(area, 10, 10));
      Dumps d = WalkIn(w.world, kContinueSlot1 + "right");
      if (d.status != 3) continue;
      EXPECT_EQ(d.Pos(kArea), 71);
      EXPECT_EQ(d.Pos(kX), 4);
      EXPECT_EQ(d.Pos(kY), 4);
      // The last tile is the ground at the arrival point and not the transition tile that was
      // stepped on.
      EXPECT_EQ(d.Pos(kLastTile), kGroundTile);
      EXPECT_EQ(d.Countdown(), start);
      // The old spot shows the new area's tile: nothing of the area left is put back.
      EXPECT_EQ(d.Pixel(85 + 8, 85 + 8), TileColour(23));
      EXPECT_EQ(FigureAt(d, 34, 34), d.Pos(kAnimFrame) + 29 + 6);
    }
  }
}

TEST(WorldAreas, OnlyTheStepThatReachesATransitionTileFollowsIt) {
  const int start = ContinueCountdown();
  struct Case {
    const char* what;
    int tile, lastTile;
    int area, x, steps;
  };
  // A transition tile acts when it differs from the last tile. 15 after 15 is therefore a plain
  // counted step to X 11, while 15 after 16 leads to area 71. Tile 18 lies between the transition
  // numbers but is not one of them.
  const std::vector<Case> cases{
      {"tile 18 is ground", 18, 0, 70, 11, 1},
      {"a tile 15 after a tile 15 is not reached", 15, 15, 70, 11, 1},
      {"a tile 15 after a tile 16 is", 15, 16, 71, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseWorld w;
    w.world.Area(70).Set(6, 5, c.tile);
    w.world.Area(71);
    // The rectangle covers the whole screen, so a missing record can never be the reason for
    // staying in area 70.
    w.Links({{70, 0, 0, 34, 20, 71, 4, 4}}).Save(SaveImage(70, 10, 10).Pos(kLastTile, c.lastTile));
    Dumps d = WalkIn(w.world, kContinueSlot1 + "right");
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kArea), c.area);
    EXPECT_EQ(d.Pos(kX), c.x);
    EXPECT_EQ(d.Pos(kLastTile), c.area == 70 ? c.tile : kGroundTile);
    EXPECT_EQ(d.Countdown(), start - c.steps);
  }
}

TEST(WorldAreas, AKeptCoordinateOfATransitionTileKeepsTheOldDrawnPosition) {
  struct Case {
    const char* what;
    bool wallThere;
    int x, y;
  };
  // V2 80 keeps X 11 and leaves DrawnX at 10; landing on a wall takes the step back to it.
  for (const Case& c : std::vector<Case>{{"ground", false, 11, 3}, {"wall", true, 10, 3}}) {
    SCOPED_TRACE(c.what);
    CaseWorld w;
    w.world.Area(70).Set(6, 5, 15);
    // The arrival at X 11, Y 3 looks at cell (6, 2), which is where the wall has to stand.
    w.world.Area(71).Set(6, 2, c.wallThere ? kWall : kGroundTile);
    w.Links({{70, 11, 10, 11, 10, 71, 80, 3}}).Save(SaveImage(70, 10, 10));
    Dumps d = WalkIn(w.world, kContinueSlot1 + "right");
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kArea), 71);
    EXPECT_EQ(d.Pos(kX), c.x);
    // Y is 3 with the wall too: the record set it outright, drawn position included, so the step
    // back changes X alone.
    EXPECT_EQ(d.Pos(kY), c.y);
    EXPECT_EQ(d.Pos(kDrawnX), c.x);
    EXPECT_EQ(FigureAt(d, PixelOfStep(c.x), PixelOfStep(c.y)), d.Pos(kAnimFrame) + 29 + 6);
  }
}

TEST(WorldAreas, AreaSixtyFiveShowsTheSceneTraceOnceTheSceneHasPlayed) {
  for (int done : {0, 1}) {
    SCOPED_TRACE(done);
    CaseWorld w;
    // Tile 3 is put in both cells, so a 26 seen there must come from the hook and not from the
    // map.
    w.world.Area(65).Set(12, 1, 3).Set(13, 1, 3);
    w.Save(SaveImage(65, 4, 16).Flag(1, done));
    Dumps d = WalkIn(w.world, kContinueSlot1);
    if (d.status != 3) continue;
    int expected = TileColour(done == 1 ? 26 : 3);
    EXPECT_EQ(d.Pixel(CellCentre(12), CellCentre(1)), expected);
    EXPECT_EQ(d.Pixel(CellCentre(13), CellCentre(1)), expected);
    // The neighbouring cell shows that the change does not spread beyond the two cells.
    EXPECT_EQ(d.Pixel(CellCentre(11), CellCentre(1)), TileColour(kGroundTile));
    EXPECT_EQ(d.Flag(1), done);
  }
}

TEST(WorldAreas, TheFirstVisitToAreaOneFortyFivePlacesObjectAOnce) {
  struct Case {
    int placed;
    int rideArea, rideX, rideY;
  };
  // With flag 5 at 0 the saved place (7, 3, 5) is replaced by (41, 20, 12) and the flag is set.
  // With the flag at 1 the saved place must survive, or an object the player has moved would jump
  // back.
  for (const Case& c : std::vector<Case>{{0, 41, 20, 12}, {1, 7, 3, 5}}) {
    SCOPED_TRACE(c.placed);
    CaseWorld w;
    w.world.Area(145);
    w.Save(
        SaveImage(145, 4, 4).Flag(5, c.placed).Pos(kRideAArea, 7).Pos(kRideAX, 3).Pos(kRideAY, 5));
    Dumps d = WalkIn(w.world, kContinueSlot1 + "right");
    if (d.status != 3) continue;
    EXPECT_EQ(d.Pos(kRideAArea), c.rideArea);
    EXPECT_EQ(d.Pos(kRideAX), c.rideX);
    EXPECT_EQ(d.Pos(kRideAY), c.rideY);
    EXPECT_EQ(d.Flag(5), 1);
    EXPECT_EQ(d.Pos(kArea), 145);
  }
}

TEST(WorldAreas, TheRidableObjectsAreDrawnWithTheirArea) {
  CaseWorld w;
  w.world.Area(41);
  // The walker starts at (4, 16), away from both objects, so the figure is not drawn over them.
  w.Save(SaveImage(41, 4, 16)
             .Pos(kRideAArea, 41)
             .Pos(kRideAX, 20)
             .Pos(kRideAY, 12)
             .Pos(kRideBArea, 41)
             .Pos(kRideBX, 3)
             .Pos(kRideBY, 4));
  Dumps d = WalkIn(w.world, kContinueSlot1);
  ASSERT_EQ(d.status, 3);
  // Object A is a masked figure (image 28) at pixel (170, 102); object B is image 17 as is.
  EXPECT_EQ(FigureAt(d, 170, 102), 28);
  // The corner of a masked figure lets the ground show through.
  EXPECT_EQ(d.Pixel(170, 102), TileColour(kGroundTile));
  // Tile numbers are one higher than image numbers, so image 17 has the colour of tile 18. Unlike
  // object A it fills its whole square: both corners have the colour, and the pixel 17 to the
  // right of its left side is ground again.
  EXPECT_EQ(d.Pixel(26, 34), TileColour(18));
  EXPECT_EQ(d.Pixel(26 + 16, 34 + 16), TileColour(18));
  EXPECT_EQ(d.Pixel(26 + 17, 34 + 8), TileColour(kGroundTile));
}

TEST(WorldAreas, DataTheWalkCannotUseIsReportedAsAnError) {
  struct Case {
    const char* what;
    int destination, badCell;
  };
  for (const Case& c : std::vector<Case>{{"an area beyond the map file", 300, 0},
                                         {"area 0", 0, 0},
                                         {"a negative area", -5, 0},
                                         {"a drawn cell holding tile 0", 71, 1}}) {
    SCOPED_TRACE(c.what);
    CaseWorld w;
    w.world.Area(71);
    // The walker arrives at (10, 20), far from cell (17, 10), so it is drawing the area that meets
    // the tile 0 and not stepping on it.
    if (c.badCell) w.world.Area(71).Set(17, 10, 0);
    w.Links({{70, 0, -1, 34, -1, c.destination, 80, 20}}).Save(SaveImage(70, 10, 0));
    // Replay is used in place of WalkIn because this run is meant to end with an error and not in
    // the walk.
    Dumps d = Replay(w.world, kContinueSlot1 + "up");
    EXPECT_EQ(d.status, 1);
    // The message has to name the map file, so that an exit with 1 for some other data file does
    // not pass.
    EXPECT_NE(d.errors.find("zmap.map"), std::string::npos) << d.errors;
  }
}

}  // namespace
}  // namespace halfstep::blackbox
