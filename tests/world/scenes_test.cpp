// The scripted walk of area 65 and the step delay that paces it.
#include "world/scenes.h"

#include <gtest/gtest.h>

#include "world/story_world.h"

namespace halfstep::story {
namespace {

constexpr int kScene = 65;
constexpr int kShard = 72;
constexpr int kLightColour = 100 + 26;  // image 25 is tile 26's solid colour in the fixture

struct Step {
  int x, y, facing;
  double time;
  bool operator==(const Step& o) const { return x == o.x && y == o.y && facing == o.facing; }
};

std::vector<Step> ExpectedWalk() {
  std::vector<Step> walk;
  auto leg = [&](int facing, bool alongX, int from, int to, int other) {
    for (int v = from;; v += (to > from ? 1 : -1)) {
      walk.push_back(alongX ? Step{v, other, facing, 0} : Step{other, v, facing, 0});
      if (v == to) break;
    }
  };
  leg(kFacingLeft, true, 34, 31, 4);
  leg(kFacingDown, false, 4, 18, 31);
  leg(kFacingLeft, true, 31, 24, 18);
  leg(kFacingUp, false, 18, 4, 24);
  leg(kFacingDown, false, 4, 18, 24);  // after the pause, down to the altar
  return walk;
}

class SceneTest : public testing::Test {
 protected:
  SceneTest() { w.world.Area(kScene).Set(12, 1, 5).Set(13, 1, 5); }

  // Enters area 65 at its east door with the shard's chest opened, as a town link would, and
  // notes the walker's place at every frame shown.
  Game& Enter(double timeOfDay = 12 * 3600.0) {
    host = std::make_unique<WatchingHost>("", timeOfDay);
    g = w.Start(*host);
    g->state.StoryFlag[0] = 1;
    host->onPresent = [this](const Frame& f) {
      const PositionBlock& p = g->pos;
      Step s{p.X, p.Y, p.Facing, host->MonotonicSeconds()};
      if (f.pixels[(PixelOf(18) + 8) * kScreenWidth + PixelOf(24) + 8] == kLightColour &&
          p.X == 24 && p.Y == 18) {
        lightTimes.push_back(s.time);
      }
      for (int y = 0; y < 40; ++y) {
        for (int x = 190; x < 250; ++x) {
          int c = f.pixels[y * kScreenWidth + x];
          if (c >= 16 && c <= 25) flashSeen = true;
        }
      }
      if (path.empty() || !(path.back() == s)) path.push_back(s);
    };
    PositionBlock& p = g->pos;
    p.Area = kScene;
    p.X = p.DrawnX = 34;
    p.Y = p.DrawnY = 4;
    LoadMapScreen(*g);
    host->onPresent = nullptr;
    return *g;
  }

  StoryWorld w;
  std::unique_ptr<WatchingHost> host;
  std::unique_ptr<Game> g;
  std::vector<Step> path;
  std::vector<double> lightTimes;
  bool flashSeen = false;
};

TEST_F(SceneTest, WalksTheProcessionalWayPausesAndFlashesEvenAcrossMidnight) {
  // Started at noon, and at every half second of the last ten before midnight, so that each of
  // the two waits is crossed by midnight in some run.
  std::vector<double> starts{12 * 3600.0};
  for (double t = 86390.0; t < 86400.0; t += 0.5) starts.push_back(t);
  for (double timeOfDay : starts) {
    SCOPED_TRACE(timeOfDay);
    path.clear(), lightTimes.clear(), flashSeen = false;
    Enter(timeOfDay);
    ASSERT_EQ(path, ExpectedWalk());
    // The pause at the sealed way and the flash each last two seconds on the game's clock.
    auto turn = std::find(path.begin(), path.end(), Step{24, 4, kFacingDown, 0});
    ASSERT_NE(turn, path.end());
    double pause = turn->time - (turn - 1)->time;
    EXPECT_GT(pause, 2.0);
    EXPECT_LT(pause, 2.2);
    ASSERT_FALSE(lightTimes.empty());
    EXPECT_GT(lightTimes.back() - lightTimes.front(), 1.9);
    EXPECT_LT(lightTimes.back() - lightTimes.front(), 2.2);
    EXPECT_TRUE(flashSeen);
  }
}

TEST_F(SceneTest, LeavesTheWayOpenTheWalkerAtTheAltarAndTheShardTaken) {
  Game& game = Enter();
  EXPECT_EQ(game.state.StoryFlag[1], 1);
  EXPECT_EQ(game.pos.X, 24);
  EXPECT_EQ(game.pos.Y, 18);
  EXPECT_EQ(game.pos.Facing, kFacingDown);
  EXPECT_EQ(game.map(12, 1), 26);
  EXPECT_EQ(game.display.GetPixel(12 * 17 + 8, 17 + 8), TileColour(26));
  EXPECT_EQ(game.display.GetPixel(13 * 17 + 8, 17 + 8), TileColour(26));
  // It plays once: drawing the area again leaves the walker where it is.
  game.pos.X = game.pos.DrawnX = 4;
  LoadMapScreen(game);
  EXPECT_EQ(game.pos.X, 4);
}

TEST_F(SceneTest, TakesAwayTheShardsSlotAndNoOther) {
  struct Case {
    const char* what;
    int shardSlot;
  };
  for (Case c : {Case{"the shard held", 4}, {"no shard: slot 90 is cleared", 90}}) {
    SCOPED_TRACE(c.what);
    host = std::make_unique<WatchingHost>("");
    g = w.Start(*host);
    auto& s = g->state;
    s.InvId[2] = 5, s.InvQty[2] = 3;
    s.InvId[c.shardSlot] = c.shardSlot == 90 ? 9 : kShard;
    s.InvQty[c.shardSlot] = 1;
    s.StoryFlag[0] = 1;
    g->pos.Area = kScene;
    LoadMapScreen(*g);
    EXPECT_EQ(s.InvId[c.shardSlot], 0);
    EXPECT_EQ(s.InvQty[c.shardSlot], 0);
    EXPECT_EQ(s.InvId[2], 5);
    EXPECT_EQ(s.InvQty[2], 3);
  }
}

TEST(StepDelay, WaitsTwoTicksRetraceByRetraceAlsoWhereTheCounterWraps) {
  StoryWorld w;
  for (int tick : {10, 65533, 65534, 65535}) {
    SCOPED_TRACE(tick);
    WatchingHost host("");
    auto g = w.Start(host);
    host.JumpTo((tick + 0.5) / kTicksPerSecond);
    int before = g->display.TickCount();
    ASSERT_EQ(before, tick);
    StepDelay(*g);
    int gone = (g->display.TickCount() - before + 65536) % 65536;
    EXPECT_EQ(g->state.DelayTick, (tick + 2) % 65536);
    EXPECT_GE(gone, 2);
    EXPECT_LE(gone, 3);
  }
}

}  // namespace
}  // namespace halfstep::story
