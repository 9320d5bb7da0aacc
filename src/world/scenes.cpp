#include "world/scenes.h"

#include <cstdint>

#include "data/rounding.h"
#include "party/inventory.h"
#include "shell/game.h"
#include "ui/cursor_menu.h"
#include "world/map_screen.h"
#include "world/story.h"

namespace halfstep {

namespace {

constexpr int kTickWrap = 65536;
constexpr int kDelayTicks = 2;
constexpr double kPauseSeconds = 2.0;

// One straight stretch of the scripted walk.
struct Leg {
  std::int16_t facing;
  bool alongX;
  int from, to;
};

// From the east door along the processional way, round the tomb and up to the sealed way;
// after the pause, down to the altar at (24, 18).
constexpr Leg kWalkToTheWay[] = {{kFacingLeft, true, 34, 31},
                                 {kFacingDown, false, 4, 18},
                                 {kFacingLeft, true, 31, 24},
                                 {kFacingUp, false, 18, 4}};
constexpr Leg kWalkToTheAltar{kFacingDown, false, 4, 18};
constexpr int kSceneStartX = 34, kSceneStartY = 4;

constexpr int kLightImage = 25;
constexpr int kLightX = 204, kLightY = 153;  // the pixel of (24, 18), over the walker
constexpr int kFlashLeft = 200, kFlashWidth = 40, kFlashTop = 10, kFlashHeight = 20;
constexpr int kFlashRings = 10, kFlashFirstColour = 16;

constexpr int kFleePicture = 12;
constexpr int kFleeTextRow = 21, kFleeTextColumn = 3;
constexpr float kBallStartX = 110;
constexpr int kBallTop = 50, kBallBottom = 140, kBallSpacing = 3, kBallRadius = 5;
constexpr int kFirstBallColour = 146, kBallColours = 13;

// Ticks and seconds since `startTick`, on the timer ticks: they count from the start of the
// program and wrap every hour, and the difference is taken across the wrap. (The time of day
// starts again at midnight, so a wait measured on it would never end.)
int TicksSince(Game& g, int startTick) {
  return (g.display.TickCount() - startTick + kTickWrap) % kTickWrap;
}
double SecondsSince(Game& g, int startTick) { return TicksSince(g, startTick) / kTicksPerSecond; }

void Walk(Game& g, const Leg& leg) {
  g.pos.Facing = leg.facing;
  const int step = leg.to > leg.from ? 1 : -1;
  for (int v = leg.from;; v += step) {
    (leg.alongX ? g.pos.X : g.pos.Y) = static_cast<std::int16_t>(v);
    DrawWalker(g, 0);
    StepDelay(g);
    if (v == leg.to) break;
  }
}

void Pause(Game& g) {
  const int start = g.display.TickCount();
  while (SecondsSince(g, start) <= kPauseSeconds) g.display.WaitRetrace();
}

// Rings of light at random places over the sealed way, for two seconds.
void Flash(Game& g) {
  const int start = g.display.TickCount();
  while (SecondsSince(g, start) <= kPauseSeconds) {
    int x = g.chance.Whole(kFlashLeft, kFlashWidth);
    int y = g.chance.Whole(kFlashTop, kFlashHeight);
    for (int r = 1; r <= kFlashRings; ++r) g.display.DrawCircle(x, y, r, r + kFlashFirstColour - 1);
    g.display.WaitRetrace();  // shows each flash as it comes
  }
}

void TakeAwayTheShard(Game& g) {
  int slot = FindItemSlot(g, kShardItem);  // slot 90 when the shard is not held
  g.state.InvId[slot] = 0;
  g.state.InvQty[slot] = 0;
}

// One stream of balls from the top of the picture down, drifting sideways as it falls; earlier
// streams stay, so the picture fills with trails.
void DropBalls(Game& g) {
  float drift = g.chance.Random() * 8 - 4;
  int colour = g.chance.Whole(kFirstBallColour, kBallColours);
  float x = kBallStartX;
  for (int y = kBallTop; y <= kBallBottom; y += kBallSpacing) {
    x += drift;
    int px = RoundToInt16(x);
    g.display.DrawCircle(px, y, kBallRadius, colour);
    g.display.FloodFill(px, y, colour);
  }
}

bool IsCommandKey(const std::string& key) {
  std::string upper = UpperKey(key);
  return upper == "W" || upper == "S" || upper == "A";
}

}  // namespace

void ScriptedWalkScene(Game& g) {
  PositionBlock& p = g.pos;
  p.Facing = kFacingLeft;
  p.X = kSceneStartX;
  p.Y = kSceneStartY;
  GrabWalkerBackground(g);
  p.LastTile = static_cast<std::int16_t>(TileUnderWalker(g));
  for (const Leg& leg : kWalkToTheWay) Walk(g, leg);
  Pause(g);
  Walk(g, kWalkToTheAltar);
  g.display.PutImage(kLightX, kLightY, TileImage(g, kLightImage), PutMode::Copy);
  Flash(g);
  g.state.StoryFlag[kFlagSceneDone] = 1;
  TakeAwayTheShard(g);
  LoadMapScreen(g);
}

void FleeScene(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  d.ShowBackdrop(g.data, kFleePicture);
  d.PrintAt(kFleeTextRow, kFleeTextColumn, "You wisely run before you're seen");
  std::string key;
  do {
    DropBalls(g);
    key = d.PollKey();
  } while (!IsCommandKey(key));
  d.ClearScreen();
  LoadMapScreen(g);
}

void StepDelay(Game& g) {
  const int start = g.display.TickCount();
  g.state.DelayTick = (start + kDelayTicks) % kTickWrap;
  // Counted as ticks gone by, so a step at the counter's wrap is neither cut short nor, should
  // the tick just before the target be missed, stretched to an hour.
  int gone = 0;
  do {
    gone = TicksSince(g, start);
    g.display.WaitRetrace();
  } while (gone < kDelayTicks);
}

}  // namespace halfstep
