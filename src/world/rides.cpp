#include "world/rides.h"

#include <string>

#include "battle/battle.h"
#include "party/field_menu.h"
#include "shell/game.h"
#include "ui/cursor_menu.h"
#include "world/arrow_steps.h"
#include "world/map_screen.h"
#include "world/transitions.h"

namespace halfstep {

namespace {

constexpr int kShoalTile = 2;     // stops object B
constexpr int kLandingTile = 22;  // where A may land, and B be left
constexpr int kDockTile = 24;     // where B may be left
constexpr int kFallen = 3;

// The object being ridden: its picture, its saved background and its place when it is left.
struct Ridden {
  int mode;
  Image& background;
  std::int16_t& area;
  std::int16_t& x;
  std::int16_t& y;
};

Ridden RiddenObject(Game& g, int mode) {
  PositionBlock& p = g.pos;
  if (mode == kRideModeA) return {mode, g.rideABackground, p.RideAArea, p.RideAX, p.RideAY};
  return {mode, g.rideBBackground, p.RideBArea, p.RideBX, p.RideBY};
}

void DrawObject(Game& g, const Ridden& object, int x, int y) {
  if (object.mode == kRideModeA) {
    DrawRideA(g, x, y);
  } else {
    DrawRideB(g, x, y);
  }
}

std::string WaitForKey(Game& g) {
  std::string key;
  while (key.empty()) key = g.display.PollKey();
  return key;
}

// The object stays where it was last drawn and the walker's background is taken there, with the
// object in it, so the walker's next draw leaves the object on the map.
void LeaveObject(Game& g, const Ridden& object) {
  PositionBlock& p = g.pos;
  object.area = p.Area;
  object.x = p.DrawnX;
  object.y = p.DrawnY;
  GrabPatch(g, p.DrawnX, p.DrawnY, g.walkerBackground);
}

// A lands with A pressed over a landing; B is left by steering it onto a landing or a dock.
bool LeavesObject(Game& g, const Ridden& object, const std::string& key) {
  const PositionBlock& p = g.pos;
  if (object.mode == kRideModeA) {
    return UpperKey(key) == "A" && TileAt(g, p.DrawnX, p.DrawnY) == kLandingTile;
  }
  int tile = TileAt(g, p.X, p.Y);
  return tile == kLandingTile || tile == kDockTile;
}

// Moves the object's picture from where it was drawn to (X, Y). After a change of screen the old
// picture went with the old screen, so its background is not put back.
void MoveObject(Game& g, const Ridden& object, bool areaChanged) {
  PositionBlock& p = g.pos;
  if (!areaChanged) PutPatch(g, p.DrawnX, p.DrawnY, object.background.Block(), PutMode::Copy);
  p.DrawnX = p.X;
  p.DrawnY = p.Y;
  GrabPatch(g, p.X, p.Y, object.background);
  DrawObject(g, object, p.X, p.Y);
}

// Every key on B counts a step, moving or not; a battle comes only when the count drops below 0.
void CountDownOnB(Game& g, const Fight& fight) {
  if (--g.state.EncounterCountdown >= 0) return;
  g.BattleOutcome = 0;
  fight(g, 0);
  g.state.EncounterCountdown = static_cast<std::int16_t>(g.chance.Whole(5, 43));
  DrawRideB(g, g.pos.DrawnX, g.pos.DrawnY);  // the battle's map redraw left B out
}

}  // namespace

void RideLoop(Game& g, int mode) { RideLoop(g, mode, RunBattle); }

void RideLoop(Game& g, int mode, const Fight& fight) {
  PositionBlock& p = g.pos;
  Ridden object = RiddenObject(g, mode);
  // Erase the object (and for A the walker over it), then take its background afresh.
  PutPatch(g, p.X, p.Y, object.background.Block(), PutMode::Copy);
  GrabPatch(g, p.X, p.Y, object.background);
  object.area = kRiddenArea;
  DrawObject(g, object, p.X, p.Y);
  for (;;) {
    std::string key = WaitForKey(g);
    TakeArrowStep(p, key);
    if (key == kKeyEscape) throw ProgramEnded();
    if (UpperKey(key) == "W") FieldMenu(g);
    if (LeavesObject(g, object, key)) {
      LeaveObject(g, object);
      return;
    }
    const int areaBefore = p.Area;
    if (p.X < 0 || p.Y < 0 || p.X > kLastStepX || p.Y > kLastStepY) CrossScreenEdge(g);
    if (mode == kRideModeB && TileAt(g, p.X, p.Y) == kShoalTile) {
      p.X = p.DrawnX;
      p.Y = p.DrawnY;
    }
    MoveObject(g, object, p.Area != areaBefore);
    g.display.WaitRetrace();
    if (mode == kRideModeB) CountDownOnB(g, fight);
    if (g.BattleOutcome == kFallen) return;
  }
}

}  // namespace halfstep
