/*
 * Checks the path from a game frame to window pixels: palette levels become a colour table,
 * viewports and enlargement factors are worked out from sizes, and the scaler paints the frame.
 * Repainting is tested along the chain the parts form, where two frames give a changed area, the
 * scaler maps it to viewport pixels and only that part is painted. The result must equal a full
 * repaint.
 */
#include "host/sdl/frame_scaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace halfstep {
namespace {

TEST(ColourTable, ScalesLevelsToFullRangeRounded) {
  Frame frame;
  const std::uint8_t levels[][3] = {{0, 0, 0}, {63, 63, 63}, {1, 32, 62}, {21, 42, 31}};
  for (int i = 0; i < 4; ++i) {
    // The palette is flat, three levels to an entry, so entry 2 starts at index 6.
    for (int c = 0; c < 3; ++c) frame.palette[i * 3 + c] = levels[i][c];
  }
  const ColourTable table = BuildColourTable(frame);
  // Colours are packed with 0xFF on top, then red, green and blue. Levels 1, 32, 62 give 0x04,
  // 0x82, 0xFB; the half in 129.5 goes up to 130, which is 0x82.
  EXPECT_EQ(table[0], 0xFF000000u);
  EXPECT_EQ(table[1], 0xFFFFFFFFu);
  // 1 x 255 / 63 = 4.05, 32 x 255 / 63 = 129.5, 62 x 255 / 63 = 250.95
  EXPECT_EQ(table[2], 0xFF0482FBu);
  // 21 -> 85, 42 -> 170, 31 -> 125.48
  EXPECT_EQ(table[3], 0xFF55AA7Du);
}

// Without the cap, 64 x 255 / 63 would be 259, which does not fit in a byte and would spill into
// the next colour.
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
  // The second pixel of the second row is set so that a wrong row length shows up as a misplaced
  // 255.
  frame.pixels[kScreenWidth + 1] = 255;
  frame.pixels.back() = 7;
  ColourTable table{};
  // Each entry carries its own index, so an output pixel tells which entry it came from.
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = 0xFF000000u + static_cast<std::uint32_t>(i);
  // The filler is no table entry, so a pixel that ConvertFrame skipped cannot pass for a converted
  // one.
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
  // Adds the window size to any failure below, as the compared numbers alone do not say which case
  // they belong to.
  SCOPED_TRACE(testing::Message() << c.outputWidth << " x " << c.outputHeight);
  ExpectViewport(AspectViewport(c.outputWidth, c.outputHeight), c.aspect);
  ExpectViewport(IntegerViewport(c.outputWidth, c.outputHeight), c.integer);
}

// For 1001 x 700 the 4:3 width is 700 x 4 / 3 = 933.3, so 933, and the left bar is (1001 - 933) /
// 2 = 34. For 641 x 1000 the height 480.75 becomes 481 and the top bar 259.5 is cut to 259.
// Integer mode on 300 x 150 keeps 320 x 200, which puts the corner at (-10, -25).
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

// The factor is the smallest whole number that covers both sides. For 960 x 720, three times gives
// 960 x 600, which is too low, so it takes four. A limit of 0 means no limit.
TEST(CoveringScaleFactor, EnlargesUntilTheViewportIsCovered) {
  EXPECT_EQ(CoveringScaleFactor({0, 0, 960, 720}, 0), 4);    // 1280 x 800 covers 960 x 720
  EXPECT_EQ(CoveringScaleFactor({0, 0, 1440, 1080}, 0), 6);  // 1920 x 1200
  EXPECT_EQ(CoveringScaleFactor({0, 0, 640, 400}, 0), 2);    // exactly covered
  EXPECT_EQ(CoveringScaleFactor({0, 0, 100, 75}, 0), 1);
}

TEST(CoveringScaleFactor, StaysWithinTheLargestTexture) {
  // Covering 4320 rows would take 22 times, but 4096 / 320 allows only 12. The factor stays at 1
  // even when the limit is below the plain screen width.
  EXPECT_EQ(CoveringScaleFactor({0, 0, 5760, 4320}, 4096), 12);
  EXPECT_EQ(CoveringScaleFactor({0, 0, 960, 720}, 100), 1);
}

TEST(ChangedArea, BoundsThePixelsThatDifferOrTakesAllForAPaletteChange) {
  Frame before;
  Frame after = before;
  EXPECT_TRUE(ChangedArea(before, after).Empty());
  after.pixels[10 * kScreenWidth + 40] = 1;
  after.pixels[12 * kScreenWidth + 35] = 1;
  after.pixels[11 * kScreenWidth + 44] = 1;
  // The box takes in both end pixels: columns 35..44 make width 10 and rows 10..12 make height 3.
  const Rect area = ChangedArea(before, after);
  EXPECT_EQ(area.x, 35);
  EXPECT_EQ(area.y, 10);
  EXPECT_EQ(area.width, 10);
  EXPECT_EQ(area.height, 3);
  after.pixels.back() = 2;
  EXPECT_EQ(ChangedArea(before, after).width, kScreenWidth - 35);
  // A palette entry may be used by any pixel, so one changed level marks the whole screen even
  // though no pixel differs.
  Frame recoloured = before;
  recoloured.palette[5] = 9;
  const Rect all = ChangedArea(before, recoloured);
  EXPECT_EQ(all.width * all.height, kScreenWidth * kScreenHeight);
}

// A frame with something in every pixel, and its colours.
Frame BusyFrame() {
  Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    // Mixing in the row number keeps the pattern from simply running on from row to row, so a
    // scaler that reads the wrong column or row gives a different picture.
    frame.pixels[i] = static_cast<std::uint8_t>((i * 37) ^ (i / kScreenWidth));
  }
  for (std::size_t i = 0; i < frame.palette.size(); ++i) {
    frame.palette[i] = static_cast<std::uint8_t>((i * 11) % 64);
  }
  return frame;
}

struct ScalerCase {
  int width, height, factor;
};

class SoftwareScalerTest : public testing::TestWithParam<ScalerCase> {
 protected:
  std::vector<std::uint32_t> PaintAll(const SoftwareScaler& scaler, const Frame& frame) {
    const ScalerCase& c = GetParam();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.width) * c.height);
    // Paints the full viewport into a new buffer whose row length is the viewport width. This
    // serves both as the starting picture and as the reference for partial repaints.
    scaler.Paint(frame, BuildColourTable(frame), {0, 0, c.width, c.height}, out.data(), c.width);
    return out;
  }
};

TEST_P(SoftwareScalerTest, RepaintingWhatChangedGivesTheWholePictureAgain) {
  const ScalerCase& c = GetParam();
  const SoftwareScaler scaler(c.width, c.height, c.factor);
  const Frame before = BusyFrame();
  // A walker's patch somewhere, a pixel at each corner and a text cell at the right edge.
  for (const Rect& patch :
       {Rect{150, 90, 17, 17}, Rect{0, 0, 1, 1}, Rect{319, 199, 1, 1}, Rect{312, 40, 8, 8}}) {
    Frame after = before;
    for (int y = patch.y; y < patch.y + patch.height; ++y) {
      for (int x = patch.x; x < patch.x + patch.width; ++x)
        after.pixels[y * kScreenWidth + x] ^= 0x5A;
    }
    std::vector<std::uint32_t> out = PaintAll(scaler, before);
    // The area must take in neighbours that blend with a changed pixel, not just the enlarged
    // patch, or old colours would remain along its border.
    const Rect area = scaler.ViewportArea(ChangedArea(before, after));
    ASSERT_FALSE(area.Empty());
    // Only a little of the viewport is painted again.
    EXPECT_LT(area.width * area.height, c.width * c.height / 20);
    // The pointer is to the start of the whole picture, not of the area, so Paint has to place the
    // area itself.
    scaler.Paint(after, BuildColourTable(after), area, out.data(), c.width);
    EXPECT_EQ(out, PaintAll(scaler, after)) << patch.x << ", " << patch.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Viewports, SoftwareScalerTest,
                         testing::Values(ScalerCase{960, 720, 4},    // the starting window, 4:3
                                         ScalerCase{933, 700, 4},    // a window of odd size
                                         ScalerCase{960, 600, 3},    // integer mode, 3 x
                                         ScalerCase{200, 150, 1}));  // smaller than the screen

TEST(SoftwareScaler, WholeNumberViewportsEnlargeEveryPixelUnblended) {
  // At exactly 2 x, window column x shows screen column x / 2 and nothing of the next one.
  const SoftwareScaler scaler(640, 400, 2);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(scaler.Columns()[x].source, x / 2);
    ASSERT_EQ(scaler.Columns()[x].nextWeight, 0);
  }
  // 4:3 at 960 x 720: screen row 0 covers window rows 0 to 2 alone, row 3 mixes in row 1.
  const SoftwareScaler aspect(960, 720, 4);
  EXPECT_EQ(aspect.Rows()[2].source, 0);
  EXPECT_EQ(aspect.Rows()[2].nextWeight, 0);
  EXPECT_EQ(aspect.Rows()[3].source, 0);
  EXPECT_GT(aspect.Rows()[3].nextWeight, 0);
}

}  // namespace
}  // namespace halfstep
