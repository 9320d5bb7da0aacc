// Start-up and the title: the two title pictures with their prompts, the title menu, backing
// out of it and of Continue, and End Game, all driven through the whole program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/save_file.h"
#include "shell/program.h"
#include "support/battle_data.h"
#include "support/foundation_fixture.h"
#include "support/world_fixture.h"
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

// A saved game outdoors whose party has no hit points left: the first battle is lost.
SlotRecords ALosingGame() {
  SlotRecords lost;
  lost.state.TitleColour = 113;
  lost.state.TextColour = 123;
  lost.state.BorderColour = 26;
  lost.state.BorderStep = -1;
  lost.state.InvId[2] = 5;
  lost.state.InvQty[2] = 7;
  lost.state.StoryFlag.fill(1);
  lost.state.ChestItem.fill(9);
  lost.state.Gold = 20;
  lost.pos = PositionBlock{10, 10, 1, kGroundTile, 45, 0, 10, 10, 0, 3, 4, 5, 99, 6, 7};
  for (int m = 1; m <= 3; ++m) {
    lost.party[m].Name.Set("Fallen");
    lost.party[m].Level = 9;
    lost.party[m].MaxHP = 10;
    lost.party[m].HP = 0;
  }
  return lost;
}

// Continue the losing game, walk until the battle comes (every step outdoors counts, and the
// countdown is at most 47), and close the defeat, whichever walking keys it had to pass over.
const std::string kLoseAGame = "x x a a " + [] {
  std::string walk;
  for (int i = 0; i < 24; ++i) walk += "right left ";
  return walk;
}() + "s ";

TEST(TitleAfterALostGame, TheMenuComesBackAndANewGameKeepsWhatTheLostOneLeft) {
  WorldFixture world;
  world.AddStartupFiles();
  world.Area(134);
  AddBattleFiles(world, BattleData{});
  auto slot = SlotImage(ALosingGame());
  world.SetFile("savefile.dat", std::vector<std::uint8_t>(slot.begin(), slot.end()));

  auto atMenu = world.Start(kLoseAGame);
  EXPECT_THROW(RunProgram(atMenu->game, 1.0), ScriptEnded);
  EXPECT_EQ(atMenu->game.BattleOutcome, 0);  // the title menu waits for its key
  std::string text = ScreenText(atMenu->game.display.CurrentFrame());
  EXPECT_EQ(text.substr(10 * 41 + 14, 13), "*   Continue ");
  EXPECT_EQ(text.substr(11 * 41 + 14, 13), "    New Game ");

  auto session = world.Start(kLoseAGame + "down a esc");
  Game& g = session->game;
  EXPECT_THROW(RunProgram(g, 1.0), ProgramEnded);
  EXPECT_EQ(g.state.InvId[2], 5);
  EXPECT_EQ(g.state.InvQty[2], 7);
  EXPECT_EQ(g.state.StoryFlag[0], 1);
  for (int f = 1; f < kStoryFlags; ++f) EXPECT_EQ(g.state.StoryFlag[f], 0) << f;
  EXPECT_EQ(g.state.ChestItem[0], 0);  // the fixture's chest table, read afresh
  EXPECT_EQ(g.state.Gold, 350.0f);
  EXPECT_EQ(g.pos.Area, 134);
  EXPECT_EQ(g.pos.X, 26);
  EXPECT_EQ(g.pos.Y, 12);
  EXPECT_EQ(g.pos.WalkerLook, 29);
  EXPECT_EQ(g.pos.RideAArea, 3);
  EXPECT_EQ(g.pos.RideAX, 4);
  EXPECT_EQ(g.pos.RideAY, 5);
  EXPECT_EQ(g.pos.RideBArea, 99);
  EXPECT_EQ(g.pos.RideBX, 6);
  EXPECT_EQ(g.pos.RideBY, 7);
  EXPECT_EQ(g.party[1].Name.Full(), "Memnoch   ");
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(g.party[m].Level, 1) << m;
    EXPECT_GT(g.party[m].HP, 0) << m;
    EXPECT_EQ(g.party[m].HP, g.party[m].MaxHP) << m;
  }
}

}  // namespace
}  // namespace halfstep
