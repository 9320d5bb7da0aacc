/*
 * Draws map areas into indexed images from the tile and map files. Both entry points load the
 * files through ReadDrawing, start from an image filled with index 0 and let DrawArea place one
 * tile for each visible cell. Pixels that no tile covers keep index 0.
 */
#include "render.h"

#include <algorithm>

#include "data/data_error.h"
#include "data/image_file.h"
#include "data/map_file.h"
#include "data/picture_files.h"
#include "gamedata_names.h"
#include "record_table.h"
#include "ui/image.h"

namespace halfstep {

namespace {

constexpr int kAreaPixelWidth = MapRecord::kVisibleColumns * kTilePixels;  // 306
constexpr int kAreaPixelHeight = MapRecord::kVisibleRows * kTilePixels;    // 187
// Used both across and down, so the world picture shows at most 8 * 8 = 64 areas.
constexpr int kScreensPerRow = 8;

// The unwrapped tile images and the decoded maps that one rendering needs; area n is maps[n - 1].
struct Drawing {
  Bytes tiles;
  std::vector<MapRecord> maps;
};

Drawing ReadDrawing(const FileSet& gamedata) {
  const Bytes* tiles = FindFile(gamedata, kTileName);
  const Bytes* maps = FindFile(gamedata, kMapName);
  if (!tiles) throw DataError("gamedata/ztiles.bsv", "is missing");
  if (!maps) throw DataError("gamedata/zmap.map", "is missing");
  Drawing d;
  d.tiles = ReadImageFilePayload("gamedata/ztiles.bsv", *tiles, kTileImages * kTileSlot);
  // Cuts the size down to whole records. DecodeRecords would fill a partial last record with zeros
  // and so add an area that the file does not fully hold.
  std::size_t whole = maps->size() / MapRecord::kSize * MapRecord::kSize;
  d.maps = DecodeRecords<MapRecord>(std::span<const std::uint8_t>(*maps).first(whole));
  return d;
}

// Tile t is image t - 1, put as the game puts it: the block's own size, clipped to its cell.
void DrawTile(const Bytes& tiles, int tile, IndexedImage& out, int left, int top) {
  int k = tile - 1;
  // Tile 0 gives k = -1 and draws nothing, as does a number beyond the last image.
  if (k < 0 || k >= kTileImages) return;
  std::size_t start = static_cast<std::size_t>(k) * kTileSlot;
  if (start >= tiles.size()) return;
  auto block = std::span<const std::uint8_t>(tiles).subspan(
      start, std::min(kTileSlot, tiles.size() - start));
  int w = std::min(ImageWidth(block), kTilePixels);
  int h = std::min(ImageHeight(block), kTilePixels);
  // Rows in the block are stored at their full width, so the offset must use it and not the
  // clipped one. In an image 20 wide, pixel x = 3 of row 2 is at 2 * 20 + 3 = 43 after the header.
  int fullWidth = ImageWidth(block);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::size_t at = kImageHeaderSize + static_cast<std::size_t>(y) * fullWidth + x;
      // The block may end before the size in its header is reached; pixels beyond its end are left
      // as they were.
      if (at < block.size())
        out.pixels[static_cast<std::size_t>(top + y) * out.width + left + x] = block[at];
    }
  }
}

// The whole area must fit inside the image at left and top, because DrawTile does not check its
// writes against the image's size.
void DrawArea(const Drawing& d, const MapRecord& map, IndexedImage& out, int left, int top) {
  for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
    for (int col = 0; col < MapRecord::kVisibleColumns; ++col) {
      DrawTile(d.tiles, map.Cell(col, row), out, left + col * kTilePixels, top + row * kTilePixels);
    }
  }
}

IndexedImage Blank(int width, int height) {
  return IndexedImage{width, height, Bytes(static_cast<std::size_t>(width) * height, 0)};
}

}  // namespace

IndexedImage RenderWorld(const FileSet& gamedata) {
  Drawing d = ReadDrawing(gamedata);
  IndexedImage out = Blank(kScreensPerRow * kAreaPixelWidth, kScreensPerRow * kAreaPixelHeight);
  // Stops at the end of the map file or after 64 areas, whichever comes first; places without an
  // area stay at index 0. Area 10 is screen 9, so it goes to column 1 and row 1, at pixel 306,
  // 187.
  for (int area = 1;
       area <= kScreensPerRow * kScreensPerRow && area <= static_cast<int>(d.maps.size()); ++area) {
    int screen = area - 1;
    DrawArea(d, d.maps[static_cast<std::size_t>(screen)], out,
             (screen % kScreensPerRow) * kAreaPixelWidth,
             (screen / kScreensPerRow) * kAreaPixelHeight);
  }
  return out;
}

IndexedImage RenderArea(const FileSet& gamedata, int area) {
  Drawing d = ReadDrawing(gamedata);
  if (area < 1 || area > static_cast<int>(d.maps.size())) {
    throw DataError("gamedata/zmap.map", "holds areas 1.." + std::to_string(d.maps.size()) +
                                             "; there is no area " + std::to_string(area));
  }
  IndexedImage out = Blank(kAreaPixelWidth, kAreaPixelHeight);
  DrawArea(d, d.maps[static_cast<std::size_t>(area - 1)], out, 0, 0);
  return out;
}

}  // namespace halfstep
