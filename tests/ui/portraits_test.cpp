/*
 * Checks how portraits, speech bubbles and the leaving speech are drawn, and which keys end the
 * wait for a command, by running each on a started world and reading back pixels, text or the
 * count of keys left. A test sets its portraits before Start and passes any key script to it, then
 * works on the game inside the returned session, which must outlive the reference to it. Portraits
 * sit in numbered slots of one file, so a wrong offset or length would show a neighbour's colour.
 */
#include "ui/portraits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "data/data_error.h"
#include "support/world_fixture.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// One flat colour per image lets a single pixel tell which slot it came from.
std::vector<std::uint8_t> Plain(int width, int height, int colour) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height),
                                   static_cast<std::uint8_t>(colour));
  return MakeImageBlock(width, height, pixels);
}

TEST(DrawSprite, DrawsTheImageOfItsOwnSlotAndNothingMore) {
  WorldFixture world;
  world.SetPortrait(0, Plain(40, 40, 10));
  world.SetPortrait(1, Plain(4, 3, 20));
  world.SetPortrait(2, Plain(40, 40, 30));
  auto session = world.Start();
  Game& g = session->game;
  DrawSprite(g, 30, 30, 1);
  const Display& d = g.display;
  // The 4 x 3 image at (30, 30) covers x 30 to 33 and y 30 to 32, so (33, 32) is its last pixel,
  // while (34, 30) and (30, 33) lie just past it. A 40 x 40 neighbour drawn by mistake would
  // colour both.
  EXPECT_EQ(d.GetPixel(30, 30), 20);
  EXPECT_EQ(d.GetPixel(33, 32), 20);
  EXPECT_EQ(d.GetPixel(34, 30), 0);
  EXPECT_EQ(d.GetPixel(30, 33), 0);
  EXPECT_EQ(d.GetPixel(29, 29), 0);
}

TEST(DrawSprite, ReadsTheFileAfreshEveryTime) {
  WorldFixture world;
  world.SetPortrait(0, Plain(2, 2, 10));
  auto session = world.Start();
  Game& g = session->game;
  DrawSprite(g, 0, 0, 0);
  EXPECT_EQ(g.display.GetPixel(0, 0), 10);
  std::vector<std::uint8_t> slot = Plain(2, 2, 11);
  // Padding to a whole slot keeps the write below from reading past the end of the vector.
  slot.resize(kPortraitSlotSize);
  // Opening for output truncates the file, and the temporary stream closes at the end of the
  // statement, so the new bytes are in the file before the second draw.
  std::ofstream(world.Dir() / "sprites.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(slot.data()), kPortraitSlotSize);
  DrawSprite(g, 0, 0, 0);
  EXPECT_EQ(g.display.GetPixel(0, 0), 11);
}

TEST(DrawSprite, AHeaderClaimingMoreThanItsSlotDrawsOnlyTheSlot) {
  WorldFixture world;
  world.SetPortrait(0, Plain(100, 17, 40));  // 1700 pixels fit
  std::vector<std::uint8_t> big = Plain(100, 17, 50);
  big[2] = 100;  // the header now claims 100 x 100, far beyond the slot's 1724 pixels
  world.SetPortrait(1, big);
  world.SetPortrait(2, Plain(100, 17, 60));
  auto session = world.Start();
  Game& g = session->game;
  // Colour 9 marks untouched pixels, so a drawn 0 can be told from a pixel that was never drawn.
  g.display.FillRect(0, 0, 319, 199, 9);
  DrawSprite(g, 0, 0, 1);
  EXPECT_EQ(g.display.GetPixel(99, 16), 50);
  // Row 17 gets the 24 slack bytes that end the slot; the next slot is never read.
  EXPECT_EQ(g.display.GetPixel(23, 17), 0);
  EXPECT_EQ(g.display.GetPixel(24, 17), 9);
  EXPECT_EQ(g.display.GetPixel(0, 18), 9);
}

TEST(DrawSprite, APortraitOutsideTheFileIsADataError) {
  WorldFixture world;
  world.SetPortrait(1, Plain(2, 2, 10));
  auto session = world.Start();
  Game& g = session->game;
  // Slot 1 is the last one set, so slot 2 lies past the end and -1 before the beginning. Slot 0
  // was never set but comes before slot 1 in the file, so it still draws.
  EXPECT_THROW(DrawSprite(g, 0, 0, 2), DataError);
  EXPECT_THROW(DrawSprite(g, 0, 0, -1), DataError);
  EXPECT_NO_THROW(DrawSprite(g, 0, 0, 0));
}

struct Pixel {
  int x, y;
};

void ExpectColour(const Display& d, std::initializer_list<Pixel> pixels, int colour) {
  for (Pixel p : pixels) EXPECT_EQ(d.GetPixel(p.x, p.y), colour) << p.x << ", " << p.y;
}

TEST(Bubbles, TheKeepersBubbleOpensTowardsThePortraitOnItsLeft) {
  WorldFixture world;
  auto session = world.Start();
  Game& g = session->game;
  KeeperBubble(g);
  const Display& d = g.display;
  // The box spans x 75 to 235 and y 12 to 90. Its tail runs from the tip (70, 50) diagonally up to
  // (75, 45), through (72, 48), and straight back along y 50.
  ExpectColour(d,
               {{70, 50},
                {75, 45},
                {72, 48},
                {75, 12},
                {235, 12},
                {235, 90},
                {75, 90},
                {75, 50},
                {150, 12},
                {235, 50},
                {150, 90},
                {75, 30},
                {72, 50}},
               121);
  // The left side is open from y 46 to 49, where the tail joins the box.
  ExpectColour(d, {{75, 46}, {75, 47}, {75, 48}, {75, 49}, {150, 50}, {69, 50}, {236, 90}}, 0);
}

TEST(Bubbles, ThePartysBubbleOpensTowardsThePortraitOnItsRight) {
  WorldFixture world;
  auto session = world.Start();
  Game& g = session->game;
  PartyBubble(g);
  const Display& d = g.display;
  // Here the tail leaves the right side at x 195, with its tip at (200, 160) and its gap from y
  // 156 to 159.
  ExpectColour(d,
               {{200, 160},
                {195, 155},
                {195, 100},
                {50, 100},
                {50, 180},
                {195, 180},
                {195, 160},
                {198, 160},
                {120, 100},
                {50, 140},
                {120, 180}},
               121);
  ExpectColour(d, {{195, 156}, {195, 157}, {195, 158}, {195, 159}, {120, 140}, {201, 160}}, 0);
}

TEST(SayLeaving, PrintsTheFiveLinesInTheColourInForce) {
  WorldFixture world;
  auto session = world.Start();
  Game& g = session->game;
  g.display.SetTextColour(77);
  SayLeaving(g);
  std::string text = ScreenText(g.display.CurrentFrame());
  // Rows count from 1 and take 41 characters each, 40 columns and a separator, so row 15 starts at
  // 14 * 41 = 574.
  auto row = [&](int r) { return text.substr(static_cast<std::size_t>(r - 1) * 41, 40); };
  EXPECT_EQ(row(15), "        I wanna leave!                  ");
  EXPECT_EQ(row(16), "        I don't mean to                 ");
  EXPECT_EQ(row(17), "        offend you...                   ");
  EXPECT_EQ(row(18), "        but I gotta go                  ");
  EXPECT_EQ(row(19), "        fight monsters                  ");
  EXPECT_EQ(row(20), std::string(40, ' '));
  int inked = 0;
  // This band is rows 15 to 19, columns 9 to 24, which holds all five lines.
  for (int y = 14 * 8; y < 19 * 8; ++y) {
    for (int x = 8 * 8; x < 24 * 8; ++x) {
      int colour = g.display.GetPixel(x, y);
      if (colour != 0) {
        EXPECT_EQ(colour, 77) << x << ", " << y;
      }
      inked += colour != 0;
    }
  }
  // A blank band would pass the colour loop without a single comparison.
  EXPECT_GT(inked, 0);
}

TEST(WaitForCommandKey, TakesOnlyWSOrAInEitherCase) {
  for (const char* last : {"W", "w", "S", "s", "A", "a"}) {
    WorldFixture world;
    auto session =
        world.Start(std::string("up down left right esc enter space x c 1 idle ") + last + " z");
    WaitForCommandKey(session->game);
    // Only z may remain: a wait that ended early would leave more keys, and one that ignored the
    // last key would go on to take z.
    EXPECT_EQ(session->host.KeysLeft(), 1u) << last;
  }
}

}  // namespace
}  // namespace halfstep
