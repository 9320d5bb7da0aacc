/*
 * Turns half-tile positions into map cells and tile numbers, and works out where a screen edge or
 * a transition record leads. Tiles are read through CellOf, while edges and transitions work on
 * positions alone. The text helpers word tiles, positions and cells.
 */
#include "world_rules.h"

#include <algorithm>

namespace halfstep {

bool OnScreen(Pos p) { return p.x >= 0 && p.x <= kMaxX && p.y >= 0 && p.y <= kMaxY; }

std::string TileName(int tile) {
  static const char* kNames[] = {
      "",           "deep water", "shoal",          "mountain",  "forest",     "stone wall",
      "house wall", "chest",      "cave rock",      "marsh",     "fence",      "a man",
      "a woman",    "a guard",    "door",           "town gate", "cave mouth", "stairs down",
      "boat image", "stairs up",  "tower entrance", "portal",    "landing",    "sand",
      "dock",       "grass",      "opened way",     "road",      "floor"};
  if (tile >= 1 && tile <= kLastTile)
    return "tile " + std::to_string(tile) + " (" + kNames[tile] + ")";
  return "tile " + std::to_string(tile);
}

std::string PositionText(Pos p) {
  return "position (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string CellText(int col, int row) {
  return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

std::vector<Pos> PositionsOnCell(int col, int row) {
  std::vector<Pos> positions;
  // Ties to even give an even cell up to three positions per axis and an odd cell one: column 2
  // holds x 3, 4 and 5, column 1 only x 2.
  for (int y = std::max(0, 2 * row - 1); y <= std::min(kMaxY, 2 * row + 1); ++y) {
    for (int x = std::max(0, 2 * col - 1); x <= std::min(kMaxX, 2 * col + 1); ++x) {
      if (CellOf(x) == col && CellOf(y) == row) positions.push_back({x, y});
    }
  }
  return positions;
}

int TileAt(const MapRecord& map, Pos p) {
  int col = std::clamp(CellOf(p.x), 0, MapRecord::kColumns - 1);
  int row = std::clamp(CellOf(p.y), 0, MapRecord::kRows - 1);
  return map.Cell(col, row);
}

int TileAt(const GameView& view, int area, Pos p, bool opened) {
  if (!view.HasArea(area)) return 0;
  if (opened && area == kSceneArea) {
    int col = CellOf(p.x), row = CellOf(p.y);
    // Row 1 is y = 2 alone, and columns 12 and 13 together are x 23 to 26.
    if (row == 1 && (col == 12 || col == 13)) return kOpenedWayTile;
  }
  return TileAt(view.Map(area), p);
}

// p must be exactly one step past an edge, or nothing changes. Wrapping up or down also shifts a
// column: up from area 2 is 2 - 8 + 63 = 57, and down from 57 is 65 - 63 = 2.
int CrossScreenEdge(int area, Pos& p) {
  if (p.y == -1) {
    area -= 8;
    if (area == -7) {
      area = 64;
    } else if (area < 1) {
      area += 63;
    }
    p.y = kMaxY;
  } else if (p.x == -1) {
    area -= 1;
    if (area < 1) area = 64;
    p.x = kMaxX;
  } else if (p.y == kMaxY + 1) {
    area += 8;
    if (area > 71) {
      area = 1;
    } else if (area > 64) {
      area -= 63;
    }
    p.y = 0;
  } else if (p.x == kMaxX + 1) {
    area += 1;
    if (area > 64) area = 1;
    p.x = 0;
  }
  return area;
}

Pos Destination(const TownRecord& r, Pos p) {
  return Pos{r.V2 < kKeepCoordinate ? r.V2 : p.x, r.V3 < kKeepCoordinate ? r.V3 : p.y};
}

}  // namespace halfstep
