/*
 * Moves the walker to another area, off an edge of the outdoor screens or through a town link.
 * Both ways write the new area and position into the shared position block before calling
 * EnterArea, which loads the map first and then takes the walker's background from it. The Drawn
 * coordinates are the place to fall back to when a link cannot be followed.
 */
#include "world/transitions.h"

#include <optional>

#include "data/lookup_records.h"
#include "shell/game.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kOutdoorAreas = 64;
constexpr int kRowLength = 8;
constexpr int kKeepCoordinate = 80;  // a destination of 80 and above keeps the coordinate

void EnterArea(Game& g) {
  LoadMapScreen(g);
  GrabWalkerBackground(g);
}

void TakeStepBack(Game& g) {
  g.pos.X = g.pos.DrawnX;
  g.pos.Y = g.pos.DrawnY;
}

std::int16_t Destination(std::int16_t target, std::int16_t current) {
  return target < kKeepCoordinate ? target : current;
}

bool OnGrid(int x, int y) { return x >= 0 && x <= kLastStepX && y >= 0 && y <= kLastStepY; }

}  // namespace

// The wrap shifts by one column and AreaBelow undoes it: above 2 is 2 - 8 + 63 = 57, and below 57
// is 65 - 63 = 2. Area 1 would come out as 56, which already lies above 64, so it goes to 64
// instead.
int AreaAbove(int area) {
  area -= kRowLength;
  if (area == 1 - kRowLength) return kOutdoorAreas;
  return area < 1 ? area + kOutdoorAreas - 1 : area;
}

int AreaBelow(int area) {
  area += kRowLength;
  if (area > kOutdoorAreas + kRowLength - 1) return 1;
  return area > kOutdoorAreas ? area - (kOutdoorAreas - 1) : area;
}

int AreaLeftOf(int area) { return area - 1 < 1 ? kOutdoorAreas : area - 1; }

int AreaRightOf(int area) { return area + 1 > kOutdoorAreas ? 1 : area + 1; }

void CrossScreenEdge(Game& g) {
  PositionBlock& p = g.pos;
  if (p.Y == -1) {
    p.Area = static_cast<std::int16_t>(AreaAbove(p.Area));
    p.Y = p.DrawnY = kLastStepY;
  } else if (p.X == -1) {
    p.Area = static_cast<std::int16_t>(AreaLeftOf(p.Area));
    p.X = p.DrawnX = kLastStepX;
  } else if (p.Y == kLastStepY + 1) {
    p.Area = static_cast<std::int16_t>(AreaBelow(p.Area));
    p.Y = p.DrawnY = 0;
  } else if (p.X == kLastStepX + 1) {
    p.Area = static_cast<std::int16_t>(AreaRightOf(p.Area));
    p.X = p.DrawnX = 0;
  } else {
    return;
  }
  EnterArea(g);
}

bool FollowTransition(Game& g) {
  PositionBlock& p = g.pos;
  std::optional<TownRecord> link = FindTownRecord(g.data, p.Area, p.X, p.Y);
  // Kept coordinates are resolved before the grid check: a V2 of 85 with X at 12 gives 12, while a
  // V2 of 50 stays 50 and is refused.
  std::int16_t x = link ? Destination(link->V2, p.X) : p.X;
  std::int16_t y = link ? Destination(link->V3, p.Y) : p.Y;
  // The data must cover every position searched and lead onto the screen; where it does not,
  // the walker stays where it was rather than leave the screen or the file.
  if (!link || !OnGrid(x, y)) {
    TakeStepBack(g);
    return false;
  }
  p.Area = link->V1;
  if (link->V2 < kKeepCoordinate) p.DrawnX = x;
  if (link->V3 < kKeepCoordinate) p.DrawnY = y;
  p.X = x;
  p.Y = y;
  EnterArea(g);
  return true;
}

}  // namespace halfstep
