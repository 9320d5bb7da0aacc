#include "shell/exploration.h"

#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "party/field_menu.h"
#include "shell/game.h"
#include "town/buildings.h"
#include "ui/cursor_menu.h"
#include "world/arrow_steps.h"
#include "world/chests.h"
#include "world/conversations.h"
#include "world/map_screen.h"
#include "world/rides.h"
#include "world/transitions.h"

namespace halfstep {

namespace {

constexpr int kFirstSafeArea = 134;
constexpr int kLastOutdoorArea = 64;

constexpr int kChestTile = 7;
constexpr int kFirstPersonTile = 11;
constexpr int kLastPersonTile = 13;
constexpr int kBuildingTile = 14;
constexpr int kFirstWalkableTile = 14;

constexpr int kLookStep = 8;
constexpr int kLastLook = 52;
constexpr int kLookCycle = 24;

constexpr int kFallen = 3;

bool IsTransitionTile(int tile) { return (tile >= 15 && tile <= 17) || (tile >= 19 && tile <= 21); }

bool IsPersonTile(int tile) { return tile >= kFirstPersonTile && tile <= kLastPersonTile; }

// What one pass has done so far.
struct Pass {
  std::string key;
  bool counted = false;  // an arrow step was counted against the countdown
  int moved = 0;         // the area changed through a transition tile
};

std::string WaitForKey(Game& g) {
  std::string key;
  while (key.empty()) key = g.display.PollKey();
  return key;
}

void NewCountdown(Game& g, int least) {
  g.state.EncounterCountdown = static_cast<std::int16_t>(g.chance.Whole(least, 43));
}

// Arrow keys move half a tile and turn the walker; outside the safe areas every step counts,
// even one that is taken back later.
void TakeStep(Game& g, Pass& pass) {
  if (!TakeArrowStep(g.pos, pass.key)) return;
  if (g.pos.Area < kFirstSafeArea) {
    --g.state.EncounterCountdown;
    pass.counted = true;
  }
}

void HandleCommandKeys(Game& g, const Pass& pass) {
  if (pass.key == kKeyEscape) throw ProgramEnded();
  std::string upper = UpperKey(pass.key);
  if (upper == "W") FieldMenu(g);
  if (upper == "C") CycleWalkerLook(g);
}

void HandleScreenEdge(Game& g) {
  const PositionBlock& p = g.pos;
  if (p.X >= 0 && p.Y >= 0 && p.X <= kLastStepX && p.Y <= kLastStepY) return;
  if (p.Area <= kLastOutdoorArea) CrossScreenEdge(g);
  if (g.pos.Area > kLastOutdoorArea) FollowTransition(g);
}

// Chests, doors and transitions act only on the step that reaches them, not while the walker
// stands on them.
void EnterNewTile(Game& g, Pass& pass) {
  int tile = TileUnderWalker(g);
  if (tile == g.pos.LastTile) return;
  if (tile == kChestTile) OpenChest(g);
  if (tile == kBuildingTile) EnterBuilding(g);
  if (IsTransitionTile(tile)) {
    // The step onto a transition tile is not counted.
    if (pass.counted) ++g.state.EncounterCountdown;
    pass.moved = FollowTransition(g) ? 1 : 0;
  }
}

void BoardRidableObjects(Game& g, const Pass& pass) {
  PositionBlock& p = g.pos;
  if (p.RideBArea == p.Area && p.X == p.RideBX && p.Y == p.RideBY) {
    PutPatch(g, p.DrawnX, p.DrawnY, g.walkerBackground.Block(), PutMode::Copy);
    p.DrawnX = p.X;
    p.DrawnY = p.Y;
    RideLoop(g, kRideModeB);
  }
  if (UpperKey(pass.key) == "A" && p.RideAArea == p.Area && p.X == p.RideAX && p.Y == p.RideAY) {
    RideLoop(g, kRideModeA);
  }
}

void CountDownToBattle(Game& g) {
  if (g.state.EncounterCountdown > 0) return;
  g.BattleOutcome = 0;
  RunBattle(g, 0);
  NewCountdown(g, 3);
}

// One key's worth of walking; false when the party has fallen.
bool ExplorationPass(Game& g) {
  Pass pass;
  pass.key = WaitForKey(g);
  TakeStep(g, pass);
  HandleCommandKeys(g, pass);
  HandleScreenEdge(g);
  EnterNewTile(g, pass);
  g.display.SetTextColour(g.state.TitleColour);
  if (IsPersonTile(TileUnderWalker(g))) StartConversation(g);
  BoardRidableObjects(g, pass);
  UndoBlockedStep(g);
  g.pos.LastTile = static_cast<std::int16_t>(TileUnderWalker(g));
  CountDownToBattle(g);
  DrawWalker(g, pass.moved);
  return g.BattleOutcome != kFallen;
}

}  // namespace

void ExplorationLoop(Game& g) {
  GrabPatch(g, g.pos.DrawnX, g.pos.DrawnY, g.walkerBackground);
  DrawWalker(g, 0);
  NewCountdown(g, 5);
  while (ExplorationPass(g)) {
  }
}

void CycleWalkerLook(Game& g) {
  int look = g.pos.WalkerLook + kLookStep;
  if (look > kLastLook) look -= kLookCycle;
  g.pos.WalkerLook = static_cast<std::int16_t>(look);
}

void UndoBlockedStep(Game& g) {
  if (TileUnderWalker(g) >= kFirstWalkableTile) return;
  g.pos.X = g.pos.DrawnX;
  g.pos.Y = g.pos.DrawnY;
}

}  // namespace halfstep
