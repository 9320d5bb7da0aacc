#include "world/map_screen.h"

#include <gtest/gtest.h>

#include "data/data_error.h"
#include "support/world_fixture.h"

namespace halfstep {
namespace {

constexpr int kArea = 70;

int PixelAt(const Game& g, int x, int y) { return g.display.GetPixel(x, y); }

// Every pixel of the 17 x 17 patch at half-tile (x, y) has `colour`.
bool PatchIs(const Game& g, int x, int y, int colour) {
  for (int dy = 0; dy < kTileSize; ++dy) {
    for (int dx = 0; dx < kTileSize; ++dx) {
      if (PixelAt(g, PixelOf(x) + dx, PixelOf(y) + dy) != colour) return false;
    }
  }
  return true;
}

TEST(WalkerPosition, PixelsAreEightAndAHalfStepsWithTiesToEven) {
  struct Case {
    int step, pixel;
  };
  for (Case c : {Case{0, 0}, {1, 8}, {2, 17}, {3, 26}, {4, 34}, {5, 42}, {20, 170}, {34, 289}}) {
    EXPECT_EQ(PixelOf(c.step), c.pixel) << "step " << c.step;
  }
}

TEST(WalkerPosition, OddStepsBelongToTheEvenNeighbourCell) {
  WorldFixture world;
  AreaGrid& grid = world.Area(kArea);
  for (int col = 0; col < kMapColumns; ++col) grid.Set(col, 3, 14 + col % 8);
  auto session = world.Start();
  Game& g = session->game;
  PlaceWalker(g, kArea, 0, 6);
  struct Case {
    int x, col;
  };
  // -1 and 35 exist only for a moment at a screen edge; they still look inside the grid.
  for (Case c :
       {Case{1, 0}, {3, 2}, {5, 2}, {7, 4}, {4 * 4 + 1, 8}, {4 * 4 + 3, 10}, {-1, 0}, {35, 18}}) {
    EXPECT_EQ(TileAt(g, c.x, 6), g.map(c.col, 3)) << "X " << c.x;
  }
  EXPECT_EQ(TileAt(g, 0, 1), kGroundTile);  // Y 1 rounds down to row 0
  EXPECT_EQ(TileAt(g, 0, 7), g.map(0, 4));  // Y 7 rounds up to row 4
  EXPECT_EQ(TileAt(g, 0, 21), g.map(0, 10));
}

TEST(LoadMapScreen, DrawsTheOnScreenCellsOnly) {
  WorldFixture world;
  world.Area(kArea).Set(0, 0, 5).Set(17, 10, 7).Set(4, 2, 22);
  auto session = world.Start();
  Game& g = session->game;
  g.display.FillRect(0, 0, 319, 199, 9);
  g.pos.Area = kArea;
  LoadMapScreen(g);
  EXPECT_EQ(PixelAt(g, 0, 0), TileColour(5));
  EXPECT_EQ(PixelAt(g, 17 * 17 + 16, 17 * 10 + 16), TileColour(7));
  EXPECT_EQ(PixelAt(g, 4 * 17 + 8, 2 * 17 + 8), TileColour(22));
  EXPECT_EQ(PixelAt(g, 17 * 1, 0), TileColour(kGroundTile));
  // Column 18 and row 11 are stored but never drawn, and nothing else is cleared.
  EXPECT_EQ(PixelAt(g, 306, 5), 9);
  EXPECT_EQ(PixelAt(g, 5, 187), 9);
}

TEST(LoadMapScreen, BadMapDataIsADataError) {
  WorldFixture world;
  world.Area(kArea).Set(3, 3, 0);
  auto session = world.Start();
  Game& g = session->game;
  g.pos.Area = kArea;
  EXPECT_THROW(LoadMapScreen(g), DataError);  // a drawn cell holding 0
  g.pos.Area = kArea + 1;
  EXPECT_THROW(LoadMapScreen(g), DataError);  // beyond the end of the file
  g.pos.Area = kArea - 1;
  EXPECT_NO_THROW(LoadMapScreen(g));
}

TEST(LoadMapScreen, DrawsTheRidableObjectsOverSavedBackgrounds) {
  WorldFixture world;
  world.Area(kArea).Set(5, 5, 23).Set(2, 8, 24);
  auto session = world.Start();
  Game& g = session->game;
  g.pos.Area = kArea;
  g.pos.RideAArea = kArea, g.pos.RideAX = 10, g.pos.RideAY = 10;
  g.pos.RideBArea = kArea, g.pos.RideBX = 4, g.pos.RideBY = 16;
  LoadMapScreen(g);
  // A: its figure through the mask, the tile showing around it; B: its image over the whole patch.
  EXPECT_EQ(PatchCentre(g, 10, 10), kRideAImage);
  EXPECT_EQ(PixelAt(g, PixelOf(10), PixelOf(10)), TileColour(23));
  EXPECT_TRUE(PatchIs(g, 4, 16, TileColour(kRideBImage + 1)));
  // The saved backgrounds are the map's own patches, taken before the objects were drawn.
  Game bare(session->host, world.Dir());
  LoadTileImages(bare);
  bare.pos.Area = kArea;
  LoadMapScreen(bare);
  Image underA, underB;
  GrabPatch(bare, 10, 10, underA);
  GrabPatch(bare, 4, 16, underB);
  EXPECT_EQ(g.rideABackground.bytes, underA.bytes);
  EXPECT_EQ(g.rideBBackground.bytes, underB.bytes);
  EXPECT_EQ(underA.bytes.size(), kImageHeaderSize + kTileSize * kTileSize);
}

TEST(LoadMapScreen, ObjectsOfOtherAreasAreNotDrawn) {
  WorldFixture world;
  world.Area(kArea);
  auto session = world.Start();
  Game& g = session->game;
  g.pos.Area = kArea;
  g.pos.RideAArea = kArea - 1, g.pos.RideAX = 10, g.pos.RideAY = 10;
  g.pos.RideBArea = kRiddenArea, g.pos.RideBX = 4, g.pos.RideBY = 4;
  LoadMapScreen(g);
  EXPECT_TRUE(PatchIs(g, 10, 10, TileColour(kGroundTile)));
  EXPECT_TRUE(PatchIs(g, 4, 4, TileColour(kGroundTile)));
}

TEST(LoadMapScreen, AreaSixtyFiveShowsTheSceneTraceOnceTheSceneHasPlayed) {
  WorldFixture world;
  world.Area(65).Set(12, 1, 5).Set(13, 1, 4);
  world.Area(66).Set(12, 1, 5).Set(13, 1, 4);
  auto session = world.Start();
  Game& g = session->game;
  struct Case {
    int area, flag0, flag1, left, right;
  };
  for (Case c : {Case{65, 1, 1, 26, 26},
                 {65, 0, 1, 26, 26},
                 {65, 0, 0, 5, 4},
                 {65, 1, 0, 26, 26},  // the scene plays, then the area is drawn with its trace
                 {66, 1, 1, 5, 4}}) {
    g.pos.Area = static_cast<std::int16_t>(c.area);
    g.state.StoryFlag[0] = static_cast<std::int16_t>(c.flag0);
    g.state.StoryFlag[1] = static_cast<std::int16_t>(c.flag1);
    LoadMapScreen(g);
    SCOPED_TRACE("area " + std::to_string(c.area) + " flags " + std::to_string(c.flag0) + "," +
                 std::to_string(c.flag1));
    EXPECT_EQ(g.map(12, 1), c.left);
    EXPECT_EQ(g.map(13, 1), c.right);
    EXPECT_EQ(PixelAt(g, 12 * 17 + 3, 17 + 3), TileColour(c.left));
    EXPECT_EQ(PixelAt(g, 13 * 17 + 3, 17 + 3), TileColour(c.right));
    EXPECT_EQ(g.map(11, 1), kGroundTile);
  }
}

TEST(LoadMapScreen, FirstDrawingOfAreaOneFortyFivePlacesObjectAOnce) {
  WorldFixture world;
  world.Area(145);
  auto session = world.Start();
  Game& g = session->game;
  g.pos.Area = 145;
  LoadMapScreen(g);
  EXPECT_EQ(g.pos.RideAArea, 41);
  EXPECT_EQ(g.pos.RideAX, 20);
  EXPECT_EQ(g.pos.RideAY, 12);
  EXPECT_EQ(g.state.StoryFlag[5], 1);
  EXPECT_TRUE(PatchIs(g, 20, 12, TileColour(kGroundTile)));  // nothing is drawn for it here

  // Once placed, later drawings leave the object wherever it has gone since.
  g.pos.RideAArea = 12, g.pos.RideAX = 3, g.pos.RideAY = 4;
  LoadMapScreen(g);
  EXPECT_EQ(g.pos.RideAArea, 12);
  EXPECT_EQ(g.pos.RideAX, 3);
  EXPECT_EQ(g.pos.RideAY, 4);
}

class DrawWalkerTest : public testing::Test {
 protected:
  void SetUp() override {
    world_.Area(kArea).Set(3, 3, 20);
    session_ = world_.Start();
    PlaceWalker(game(), kArea, 6, 6);
    GrabWalkerBackground(game());
  }
  Game& game() { return session_->game; }

  WorldFixture world_;
  std::unique_ptr<WorldSession> session_;
};

TEST_F(DrawWalkerTest, ShowsTheImageOfLookFacingAndPhaseThroughItsMask) {
  Game& g = game();
  g.pos.WalkerLook = 37;
  g.pos.Facing = kFacingLeft;
  g.pos.AnimFrame = 0;
  DrawWalker(g, 0);
  EXPECT_EQ(g.pos.AnimFrame, 1);
  EXPECT_EQ(PatchCentre(g, 6, 6), 1 + 37 + kFacingLeft);
  EXPECT_EQ(PixelAt(g, PixelOf(6), PixelOf(6)), TileColour(20));  // the tile shows around it
  Image expected;
  Game bare(session_->host, world_.Dir());
  LoadTileImages(bare);
  PlaceWalker(bare, kArea, 6, 6);
  GrabPatch(bare, 6, 6, expected);
  EXPECT_EQ(g.walkerBackground.bytes, expected.bytes);  // taken before the walker was drawn
}

TEST_F(DrawWalkerTest, ThePhaseTurnsAtEveryDrawEvenWithoutAMove) {
  Game& g = game();
  g.pos.AnimFrame = 0;
  for (int phase : {1, 0, 1}) {
    DrawWalker(g, 0);
    EXPECT_EQ(g.pos.AnimFrame, phase);
    EXPECT_EQ(PatchCentre(g, 6, 6), phase + 29);
  }
}

TEST_F(DrawWalkerTest, KeepZeroPutsTheOldBackgroundBackAndKeepOneDoesNot) {
  Game& g = game();
  DrawWalker(g, 0);
  g.pos.X = 10;
  DrawWalker(g, 0);
  EXPECT_EQ(g.pos.DrawnX, 10);
  EXPECT_TRUE(PatchIs(g, 6, 6, TileColour(20)));
  EXPECT_NE(PatchCentre(g, 10, 6), TileColour(kGroundTile));

  // As after a change of screen: the old position already shows what the new screen drew.
  g.display.FillRect(PixelOf(10), PixelOf(6), PixelOf(10) + 16, PixelOf(6) + 16, 77);
  GrabWalkerBackground(g);
  g.pos.X = 16;
  g.pos.Y = 12;
  DrawWalker(g, 1);
  EXPECT_TRUE(PatchIs(g, 10, 6, 77));
  EXPECT_EQ(g.pos.DrawnX, 16);
  EXPECT_EQ(g.pos.DrawnY, 12);
}

TEST_F(DrawWalkerTest, EndsWithTheRetraceWhichShowsTheFrame) {
  Game& g = game();
  std::size_t before = session_->host.FramesPresented();
  DrawWalker(g, 0);
  EXPECT_EQ(session_->host.FramesPresented(), before + 1);
  EXPECT_EQ(session_->host.LastPresented().pixels, g.display.CurrentFrame().pixels);
}

TEST_F(DrawWalkerTest, PositionsOffTheGridStillDrawWhollyOnTheScreen) {
  Game& g = game();
  for (auto [x, y] : {std::pair{40, 3}, {-5, 30}, {35, 21}, {-1, -1}}) {
    g.pos.X = static_cast<std::int16_t>(x);
    g.pos.Y = static_cast<std::int16_t>(y);
    DrawWalker(g, 0);
    EXPECT_EQ(ImageWidth(g.walkerBackground.Block()), kTileSize);
    EXPECT_EQ(ImageHeight(g.walkerBackground.Block()), kTileSize);
  }
  // Held at the screen's edge: the last position (-1, -1) draws at the top-left corner.
  EXPECT_EQ(PixelAt(g, 8, 8), g.pos.AnimFrame + 29);
}

}  // namespace
}  // namespace halfstep
