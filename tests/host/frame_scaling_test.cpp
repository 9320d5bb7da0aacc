#include "host/sdl/frame_scaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace halfstep {
namespace {

TEST(ColourTable, ScalesLevelsToFullRangeRounded) {
  Frame frame;
  const std::uint8_t levels[][3] = {{0, 0, 0}, {63, 63, 63}, {1, 32, 62}, {21, 42, 31}};
  for (int i = 0; i < 4; ++i) {
    for (int c = 0; c < 3; ++c) frame.palette[i * 3 + c] = levels[i][c];
  }
  const ColourTable table = BuildColourTable(frame);
  EXPECT_EQ(table[0], 0xFF000000u);
  EXPECT_EQ(table[1], 0xFFFFFFFFu);
  // 1 x 255 / 63 = 4.05, 32 x 255 / 63 = 129.5, 62 x 255 / 63 = 250.95
  EXPECT_EQ(table[2], 0xFF0482FBu);
  // 21 -> 85, 42 -> 170, 31 -> 125.48
  EXPECT_EQ(table[3], 0xFF55AA7Du);
}

TEST(ColourTable, TreatsLevelsAbove63AsFullBrightness) {
  Frame frame;
  frame.palette[0] = 64;
  frame.palette[1] = 200;
  frame.palette[2] = 255;
  EXPECT_EQ(BuildColourTable(frame)[0], 0xFFFFFFFFu);
}

TEST(ConvertFrame, MapsEveryPixelThroughTheTable) {
  Frame frame;
  frame.pixels.front() = 7;
  frame.pixels[kScreenWidth + 1] = 255;
  frame.pixels.back() = 7;
  ColourTable table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = 0xFF000000u + static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> out(kScreenWidth * kScreenHeight, 0xDEADBEEFu);
  ConvertFrame(frame, table, out.data());
  EXPECT_EQ(out.front(), 0xFF000007u);
  EXPECT_EQ(out[1], 0xFF000000u);
  EXPECT_EQ(out[kScreenWidth + 1], 0xFF0000FFu);
  EXPECT_EQ(out.back(), 0xFF000007u);
}

struct ViewportCase {
  int outputWidth;
  int outputHeight;
  Viewport aspect;
  Viewport integer;
};

class ViewportTest : public testing::TestWithParam<ViewportCase> {};

void ExpectViewport(const Viewport& actual, const Viewport& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

TEST_P(ViewportTest, CentresTheLargestPictureThatFits) {
  const ViewportCase& c = GetParam();
  SCOPED_TRACE(testing::Message() << c.outputWidth << " x " << c.outputHeight);
  ExpectViewport(AspectViewport(c.outputWidth, c.outputHeight), c.aspect);
  ExpectViewport(IntegerViewport(c.outputWidth, c.outputHeight), c.integer);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportTest,
    testing::Values(
        // The starting window: 4:3 fills it, three times 320 x 200 leaves bars.
        ViewportCase{960, 720, {0, 0, 960, 720}, {0, 60, 960, 600}},
        // Wide screen: bars at the sides.
        ViewportCase{1920, 1080, {240, 0, 1440, 1080}, {160, 40, 1600, 1000}},
        // Tall window: bars above and below.
        ViewportCase{800, 1000, {0, 200, 800, 600}, {80, 300, 640, 400}},
        // Sizes that do not divide evenly round to the nearest pixel.
        ViewportCase{1001, 700, {34, 0, 933, 700}, {20, 50, 960, 600}},
        ViewportCase{641, 1000, {0, 259, 641, 481}, {0, 300, 640, 400}},
        // Smaller than the screen: integer mode stays at 1 x and is cut off.
        ViewportCase{300, 150, {50, 0, 200, 150}, {-10, -25, 320, 200}}));

TEST(CoveringScaleFactor, EnlargesUntilTheViewportIsCovered) {
  EXPECT_EQ(CoveringScaleFactor({0, 0, 960, 720}, 0), 4);    // 1280 x 800 covers 960 x 720
  EXPECT_EQ(CoveringScaleFactor({0, 0, 1440, 1080}, 0), 6);  // 1920 x 1200
  EXPECT_EQ(CoveringScaleFactor({0, 0, 640, 400}, 0), 2);    // exactly covered
  EXPECT_EQ(CoveringScaleFactor({0, 0, 100, 75}, 0), 1);
}

TEST(CoveringScaleFactor, StaysWithinTheLargestTexture) {
  EXPECT_EQ(CoveringScaleFactor({0, 0, 5760, 4320}, 4096), 12);
  EXPECT_EQ(CoveringScaleFactor({0, 0, 960, 720}, 100), 1);
}

}  // namespace
}  // namespace halfstep
