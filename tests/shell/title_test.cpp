// Start-up and the title: the two title pictures with their prompts, the title menu, backing
// out of it and of Continue, and End Game, all driven through the whole program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/save_file.h"
#include "support/foundation_fixture.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// Which fixture picture covers the top of the screen, or -1 for none.
int PictureOnScreen(const Frame& frame) {
  for (int n = 0; n < kFixturePictures; ++n) {
    bool all = true;
    for (std::size_t k : {std::size_t{0}, std::size_t{320 * 80 + 5}, kFixturePictureBytes - 1}) {
      all = all && frame.pixels[k] == FixturePicturePixel(n, k);
    }
    if (all) return n;
  }
  return -1;
}

// The colours of the set pixels in text row r (1..25), columns first to last.
std::set<int> ColoursInRow(const Frame& frame, int r, int first = 1, int last = 40) {
  std::set<int> colours;
  for (int y = 8 * (r - 1); y < 8 * r; ++y) {
    for (int x = 8 * (first - 1); x < 8 * last; ++x) {
      if (int p = frame.pixels[y * kScreenWidth + x]; p != 0) colours.insert(p);
    }
  }
  return colours;
}

const std::string kPrompt = " Press any key to continue" + std::string(14, ' ');
const std::string kBlankRow(40, ' ');

class TitleTest : public ::testing::Test {
 protected:
  FoundationFixture fixture;
};

TEST_F(TitleTest, TheFirstPictureIsThreeOrFourAndTheSecondIsFive) {
  std::set<int> first;
  for (int seed = 0; seed < 40; ++seed) {
    auto run = RunGame(fixture.Dir(), "", seed);
    ASSERT_FALSE(run->programEnded);
    const Frame& frame = run->game.display.CurrentFrame();
    first.insert(PictureOnScreen(frame));
    EXPECT_EQ(run->Row(22), kPrompt) << "seed " << seed;
    EXPECT_EQ(ColoursInRow(frame, 22), std::set<int>{151});
    for (int r = 23; r <= 25; ++r) EXPECT_EQ(run->Row(r), kBlankRow);
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(frame.pixels[166 * kScreenWidth + x], 0) << "row 166 is below the picture";
    }
  }
  EXPECT_EQ(first, (std::set<int>{3, 4}));

  for (int seed : {0, 1, 2, 3}) {
    auto run = RunGame(fixture.Dir(), "down", seed);  // an arrow is a key like any other
    const Frame& frame = run->game.display.CurrentFrame();
    EXPECT_EQ(PictureOnScreen(frame), 5);
    EXPECT_EQ(run->Row(22), kPrompt);
    EXPECT_EQ(ColoursInRow(frame, 22), std::set<int>{158});
  }
}

TEST_F(TitleTest, TheTitleMenuFollowsTheSecondKey) {
  auto run = RunGame(fixture.Dir(), "x idle x");
  ASSERT_FALSE(run->programEnded);
  const Frame& frame = run->game.display.CurrentFrame();
  EXPECT_EQ(PictureOnScreen(frame), -1);
  EXPECT_EQ(run->Row(11).substr(14, 13), "*   Continue ");
  EXPECT_EQ(run->Row(12).substr(14, 13), "    New Game ");
  EXPECT_EQ(run->Row(13).substr(14, 13), "    End Game ");
  EXPECT_EQ(ColoursInRow(frame, 12, 19, 26), std::set<int>{179});
  EXPECT_EQ(ColoursInRow(frame, 11, 15, 15), std::set<int>{113});
  // The frame's outer ring is one pixel inside (50, 51), its innermost ring the 19th.
  auto at = [&](int x, int y) { return frame.pixels[y * kScreenWidth + x]; };
  EXPECT_EQ(at(50, 51), 0);
  EXPECT_EQ(at(51, 52), 143);
  EXPECT_EQ(at(271, 141), 143);
  EXPECT_EQ(at(69, 70), 179);
  EXPECT_EQ(at(70, 71), 0);
}

TEST_F(TitleTest, SOnlyRedrawsTheMenu) {
  auto fresh = RunGame(fixture.Dir(), "x x");
  auto backedOut = RunGame(fixture.Dir(), "x x down down s");
  ASSERT_FALSE(backedOut->programEnded);
  EXPECT_EQ(backedOut->game.display.CurrentFrame().pixels,
            fresh->game.display.CurrentFrame().pixels);
  auto afterwards = RunGame(fixture.Dir(), "x x down s down a");
  EXPECT_FALSE(afterwards->programEnded);  // the cursor started over on Continue: New Game
  EXPECT_EQ(afterwards->game.pos.Area, 134);
}

TEST_F(TitleTest, EndGameEndsTheProgramInTheNormalTextColour) {
  auto run = RunGame(fixture.Dir(), "x x down down a");
  EXPECT_TRUE(run->programEnded);
  EXPECT_EQ(run->game.display.TextColour(), 123);
  EXPECT_EQ(run->host.KeysLeft(), 0u);
  EXPECT_FALSE(fixture.Exists("savefile.dat"));  // nothing is saved on the way out
}

TEST_F(TitleTest, ContinueOnAnEmptySlotOrBackingOutReturnsToTheMenu) {
  for (const char* choice : {"a", "down a", "down down a", "s"}) {
    auto run = RunGame(fixture.Dir(), std::string("x x a ") + choice);
    ASSERT_FALSE(run->programEnded) << choice;
    EXPECT_EQ(run->Row(11).substr(14, 13), "*   Continue ") << choice;
    EXPECT_EQ(run->game.pos.Area, 0) << choice;
    EXPECT_EQ(run->game.party[1].Level, 0) << choice;
  }
  // The summary screen made an empty save file on the way.
  EXPECT_TRUE(fixture.Exists("savefile.dat"));
  EXPECT_TRUE(fixture.Read("savefile.dat").empty());
}

TEST_F(TitleTest, EveryRecordStartsAsZeroBytesApartFromTheLearnTables) {
  auto run = RunGame(fixture.Dir(), "x x");
  const Game& g = run->game;
  auto image = SlotImage(SlotRecords{g.state, g.pos, g.party});
  for (std::size_t at = 1; at < kSlotSize; ++at) {
    bool learnTable = false;
    for (int m = 1; m <= 3; ++m) {
      std::size_t start = kSlotMember[m] + 48;
      learnTable = learnTable || (at >= start && at < start + 44);
    }
    if (!learnTable) {
      ASSERT_EQ(image[at], 0) << "byte " << at;
    }
  }
}

}  // namespace
}  // namespace halfstep
