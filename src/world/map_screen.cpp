/*
 * Draws an area from its map record and the tile images, then the ridable objects and the walker
 * over it. Tiles lie on whole cells of 17 pixels; figures stand on half-tile positions, which
 * PixelOf turns into pixels and CellOf into cells. A figure's background is grabbed before it is
 * drawn and put back before it moves, so that order must hold. LoadTileImages has to fill the
 * table before anything here is drawn.
 */
#include "world/map_screen.h"

#include <algorithm>
#include <string>

#include "data/data_error.h"
#include "data/image_file.h"
#include "data/rounding.h"
#include "shell/game.h"
#include "world/scenes.h"
#include "world/story.h"

namespace halfstep {

namespace {

constexpr int kDrawnColumns = MapRecord::kVisibleColumns;
constexpr int kDrawnRows = MapRecord::kVisibleRows;

constexpr int kSceneArea = 65;
constexpr int kSceneTraceTile = 26;
constexpr int kFirstVisitArea = 145;
constexpr int kRideAFirstArea = 41;
constexpr int kRideAFirstX = 20;
constexpr int kRideAFirstY = 12;

// The highest pixel at which a 17 x 17 patch still lies wholly on the screen.
constexpr int kLastPatchX = kScreenWidth - kTileSize;
constexpr int kLastPatchY = kScreenHeight - kTileSize;

// At x = -1, PixelOf gives -8 and the patch is held at 0. Grabbing and putting share this clamp,
// so a background returns to the place it came from.
int PatchLeft(int x) { return std::clamp(PixelOf(x), 0, kLastPatchX); }
int PatchTop(int y) { return std::clamp(PixelOf(y), 0, kLastPatchY); }

// A cell is drawn with image (tile - 1), so only tiles 1 to 80 have a picture.
void CheckDrawnTile(const Game& g, int col, int row) {
  int tile = g.map(col, row);
  if (tile >= 1 && tile <= kTileImageCount) return;
  throw DataError(kMapFile, "area " + std::to_string(g.pos.Area) + " cell (" + std::to_string(col) +
                                ", " + std::to_string(row) + ") holds tile " +
                                std::to_string(tile) + ", which has no image (tiles are 1 to 80)");
}

void ReadMapScreen(Game& g) {
  auto bytes = g.data.ReadRecord(kMapFile, MapRecord::kSize, g.pos.Area);
  MapRecord record = MapRecord::Decode(std::span<const std::uint8_t, MapRecord::kSize>(bytes));
  for (int row = 0; row < kMapRows; ++row) {
    for (int col = 0; col < kMapColumns; ++col) g.map(col, row) = record.Cell(col, row);
  }
  // Only the drawn cells are checked; a cell outside them may hold a tile without an image.
  for (int row = 0; row < kDrawnRows; ++row) {
    for (int col = 0; col < kDrawnColumns; ++col) CheckDrawnTile(g, col, row);
  }
}

// The lasting trace the scene of area 65 leaves on its map.
void ApplySceneTrace(Game& g) {
  // ReadMapScreen overwrites the map at each load, so the trace is set again each time, before
  // DrawTiles shows it.
  if (g.pos.Area != kSceneArea || g.state.StoryFlag[kFlagSceneDone] != 1) return;
  g.map(12, 1) = kSceneTraceTile;
  g.map(13, 1) = kSceneTraceTile;
}

void DrawTiles(Game& g) {
  for (int col = 0; col < kDrawnColumns; ++col) {
    for (int row = 0; row < kDrawnRows; ++row) {
      g.display.PutImage(kTileSize * col, kTileSize * row, TileImage(g, g.map(col, row) - 1),
                         PutMode::Copy);
    }
  }
}

void DrawRidableObjects(Game& g) {
  PositionBlock& p = g.pos;
  if (p.RideAArea == p.Area) {
    // Grabbed before the object is drawn, so the patch holds what lies beneath it. Where B
    // overlaps A, B's background includes A's picture.
    GrabPatch(g, p.RideAX, p.RideAY, g.rideABackground);
    DrawRideA(g, p.RideAX, p.RideAY);
  }
  if (p.RideBArea == p.Area) {
    GrabPatch(g, p.RideBX, p.RideBY, g.rideBBackground);
    DrawRideB(g, p.RideBX, p.RideBY);
  }
}

void RunAreaHooks(Game& g) {
  auto& flags = g.state.StoryFlag;
  if (g.pos.Area == kSceneArea && flags[kFlagShardTaken] == 1 && flags[kFlagSceneDone] == 0) {
    ScriptedWalkScene(g);
  }
  // Object A is placed once, on the first drawing of this area; nothing is drawn for it here.
  if (g.pos.Area == kFirstVisitArea && flags[kFlagFlyerPlaced] == 0) {
    g.pos.RideAArea = kRideAFirstArea;
    g.pos.RideAX = kRideAFirstX;
    g.pos.RideAY = kRideAFirstY;
    flags[kFlagFlyerPlaced] = 1;
  }
}

}  // namespace

void LoadTileImages(Game& g) {
  auto payload =
      ReadImageFilePayload(kTileImageFile, g.data.ReadAll(kTileImageFile), kTileTableSize);
  // Zeroed first, so that no earlier image remains where the payload does not reach.
  g.tileImages.fill(0);
  std::copy(payload.begin(), payload.end(), g.tileImages.begin());
}

void LoadMapScreen(Game& g) {
  ReadMapScreen(g);
  ApplySceneTrace(g);
  DrawTiles(g);
  DrawRidableObjects(g);
  RunAreaHooks(g);
}

void DrawWalker(Game& g, int keep) {
  PositionBlock& p = g.pos;
  p.AnimFrame = static_cast<std::int16_t>(1 - p.AnimFrame);
  // This must use the old DrawnX and DrawnY, before they take the new position.
  if (keep == 0) PutPatch(g, p.DrawnX, p.DrawnY, g.walkerBackground.Block(), PutMode::Copy);
  p.DrawnX = p.X;
  p.DrawnY = p.Y;
  // A half-tile step moves 8 or 9 pixels, so the old and new patches overlap. Grabbing before the
  // old one is restored would save part of the walker as background.
  GrabPatch(g, p.X, p.Y, g.walkerBackground);
  // With frame 1, look 0 and facing left (4), the figure is image 5 and its mask image 30.
  int k = p.AnimFrame + p.WalkerLook + p.Facing;
  PutMaskedFigure(g, p.X, p.Y, k, k + kMaskOffset);
  g.display.WaitRetrace();
}

std::span<const std::uint8_t> TileImage(const Game& g, int k) {
  // Keeps the slice inside the table: k = -1, from a tile 0, gives image 0.
  k = std::clamp(k, 0, kTileImageCount - 1);
  return std::span<const std::uint8_t>(g.tileImages)
      .subspan(static_cast<std::size_t>(k) * kTileImageSlot, kTileImageSlot);
}

// Positions 1, 2 and 3 give 8.5, 17 and 25.5, drawn at pixels 8, 17 and 26.
int PixelOf(int v) { return RoundToInt16(8.5 * v); }

// Ties to even share the positions unequally: 3, 4 and 5 all belong to cell 2, but only 2 to cell
// 1.
int CellOf(int v) { return RoundToInt16(v / 2.0); }

int TileAt(const Game& g, int x, int y) {
  int col = std::clamp(CellOf(x), 0, kMapColumns - 1);
  int row = std::clamp(CellOf(y), 0, kMapRows - 1);
  return g.map(col, row);
}

int TileUnderWalker(const Game& g) { return TileAt(g, g.pos.X, g.pos.Y); }

void GrabPatch(Game& g, int x, int y, Image& patch) {
  int left = PatchLeft(x), top = PatchTop(y);
  g.display.GrabImage(left, top, left + kTileSize - 1, top + kTileSize - 1, patch);
}

void PutPatch(Game& g, int x, int y, std::span<const std::uint8_t> block, PutMode mode) {
  g.display.PutImage(PatchLeft(x), PatchTop(y), block, mode);
}

void PutMaskedFigure(Game& g, int x, int y, int image, int mask) {
  // Zero bits in the mask clear the background for the figure, and set bits keep it. In the other
  // order the mask would cut into the figure just drawn.
  PutPatch(g, x, y, TileImage(g, mask), PutMode::And);
  PutPatch(g, x, y, TileImage(g, image), PutMode::Or);
}

void DrawRideA(Game& g, int x, int y) { PutMaskedFigure(g, x, y, kRideAImage, kRideAMaskImage); }

void DrawRideB(Game& g, int x, int y) {
  PutPatch(g, x, y, TileImage(g, kRideBImage), PutMode::Copy);
}

void GrabWalkerBackground(Game& g) { GrabPatch(g, g.pos.X, g.pos.Y, g.walkerBackground); }

}  // namespace halfstep
