#include "render.h"

#include <gtest/gtest.h>

#include "build.h"
#include "data/data_error.h"
#include "gamedata/fixture_world.h"

namespace halfstep {
namespace {

// The pixel (x, y) of tile image k in a built tile file.
std::uint8_t TilePixel(const FileSet& g, int k, int x, int y) {
  return g.at("ztiles.bsv")[7 + 296 * static_cast<std::size_t>(k) + 4 + 17 * y + x];
}

TEST(Render, TheWorldShowsEveryOutdoorScreenInItsPlace) {
  fixture::World world;
  FileSet g = Build(world.Sources()).gamedata;
  IndexedImage picture = RenderWorld(g);
  ASSERT_EQ(picture.width, 8 * 306);
  ASSERT_EQ(picture.height, 8 * 187);
  // Area 46 is the sixth screen of the sixth row; its cell (6, 6) is the island's gate.
  int left = 5 * 306 + 6 * 17, top = 5 * 187 + 6 * 17;
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 17; ++x) ASSERT_EQ(picture.At(left + x, top + y), TilePixel(g, 14, x, y));
  }
  EXPECT_EQ(picture.At(0, 0), TilePixel(g, 24, 0, 0));  // grass in the corner of area 1
}

TEST(Render, OneAreaAtItsOwnSize) {
  FileSet g = Build(fixture::World().Sources()).gamedata;
  IndexedImage town = RenderArea(g, 134);
  ASSERT_EQ(town.width, 306);
  ASSERT_EQ(town.height, 187);
  EXPECT_EQ(town.At(4 * 17 + 3, 2 * 17 + 5), TilePixel(g, 13, 3, 5));  // the inn's door
  EXPECT_THROW(RenderArea(g, 500), DataError);
}

}  // namespace
}  // namespace halfstep
