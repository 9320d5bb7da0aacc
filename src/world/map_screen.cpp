#include "world/map_screen.h"

#include <algorithm>

#include "data/image_file.h"
#include "data/rounding.h"
#include "shell/game.h"

namespace halfstep {

namespace {

constexpr const char* kTileFile = "gamedata/ztiles.bsv";

}  // namespace

void LoadTileImages(Game& g) {
  auto payload = ReadImageFilePayload(kTileFile, g.data.ReadAll(kTileFile), kTileTableSize);
  g.tileImages.fill(0);
  std::copy(payload.begin(), payload.end(), g.tileImages.begin());
}

std::span<const std::uint8_t> TileImage(const Game& g, int k) {
  k = std::clamp(k, 0, kTileImageCount - 1);
  return std::span<const std::uint8_t>(g.tileImages).subspan(
      static_cast<std::size_t>(k) * kTileImageSlot, kTileImageSlot);
}

int PixelOf(int v) { return RoundToInt16(8.5 * v); }

int CellOf(int v) { return RoundToInt16(v / 2.0); }

int TileAt(const Game& g, int x, int y) {
  int col = std::clamp(CellOf(x), 0, kMapColumns - 1);
  int row = std::clamp(CellOf(y), 0, kMapRows - 1);
  return g.map(col, row);
}

}  // namespace halfstep
