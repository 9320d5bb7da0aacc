// Conversations: who speaks, the story chain of the lady and the witch, and the flight.
#include "world/conversations.h"

#include <gtest/gtest.h>

#include <array>

#include "world/story_world.h"

namespace halfstep::story {
namespace {

constexpr int kPersonX = 10, kPersonY = 8;  // the walker has stepped onto the person's cell
constexpr int kFleePicture = 12;

// The lines the box showed, page after page, blank rows left out.
std::vector<std::string> LinesSeen(const std::vector<std::string>& screens) {
  std::vector<std::string> lines;
  for (const std::string& screen : screens) {
    for (const std::string& line : BoxLines(screen)) {
      if (!line.empty()) lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> Numbered(int first, int count) {
  std::vector<std::string> lines;
  for (int n = first; n < first + count; ++n) lines.push_back(LineText(n));
  return lines;
}

std::string PageKeys(int lines) {
  std::string keys;
  for (int i = 0; i < (lines + 4) / 5; ++i) keys += "idle a ";
  return keys;
}

TEST(StartConversation, ShowsThePersonsLinesInTheBoxAndPutsTheMapBack) {
  StoryWorld w;
  w.Talk(kPersonX - 2, kPersonY, 30, 2);  // another person: not this one
  w.Talk(kPersonX, kPersonY, 40, 7);
  w.Talk(kPersonX, kPersonY, 50, 1);  // covers the same cell, but the first record wins
  WatchingHost host(PageKeys(7));
  auto g = w.Start(host, kPersonX, kPersonY);
  StartConversation(*g);
  EXPECT_EQ(LinesSeen(host.seenAtKeys), Numbered(40, 7));
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(g->display.GetPixel(153, 42), TileColour(kGroundTile));
  EXPECT_EQ(g->display.GetPixel(85, 17), TileColour(kGroundTile));
}

TEST(StartConversation, APersonNoRecordCoversSaysNothing) {
  StoryWorld w;
  w.Talk(kPersonX, kPersonY + 1, 40, 2);
  w.Talk(kPersonX, kPersonY, 40, 2, kArea + 1);
  WatchingHost host("a a a");
  auto g = w.Start(host, kPersonX, kPersonY);
  Frame before = g->display.CurrentFrame();
  StartConversation(*g);
  EXPECT_EQ(host.KeysLeft(), 3u);  // no box waited for a key
  EXPECT_EQ(g->display.CurrentFrame().pixels, before.pixels);
}

struct Flags {
  int pleaded, overheard, boatGiven;
  bool operator==(const Flags&) const = default;
};

struct ChainCase {
  const char* what;
  int start, count;  // as the data gives them
  Flags before;
  int shownStart, shownCount;
  Flags after;
  bool boatPlaced, flees;
};

TEST(StartConversation, TheLadyAndTheWitchMoveTheStoryOn) {
  const std::vector<ChainCase> cases{
      {"the lady's plea", 163, 8, {0, 0, 0}, 163, 8, {1, 0, 0}, false, false},
      {"the plea again", 163, 8, {1, 0, 0}, 163, 8, {1, 0, 0}, false, false},
      {"the witch before the plea", 188, 4, {0, 0, 0}, 188, 4, {0, 0, 0}, false, false},
      {"the witch overheard", 188, 3, {1, 0, 0}, 192, 3, {1, 1, 0}, false, true},
      {"the witch overheard again", 188, 4, {1, 1, 1}, 192, 4, {1, 1, 1}, false, true},
      {"the lady gives her boat", 163, 8, {1, 1, 0}, 173, 5, {1, 1, 1}, true, false},
      {"the lady ever after", 163, 2, {1, 1, 1}, 160, 3, {1, 1, 1}, false, false},
      {"flag 4 alone forces 160", 163, 8, {0, 0, 1}, 160, 3, {0, 0, 1}, false, false},
      {"anyone else", 40, 2, {1, 1, 1}, 40, 2, {1, 1, 1}, false, false},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.what);
    StoryWorld w;
    w.Talk(kPersonX, kPersonY, c.start, c.count);
    std::string keys = PageKeys(c.shownCount) + (c.flees ? "idle x idle w" : "");
    WatchingHost host(keys);
    auto g = w.Start(host, kPersonX, kPersonY);
    auto& flag = g->state.StoryFlag;
    flag[2] = static_cast<std::int16_t>(c.before.pleaded);
    flag[3] = static_cast<std::int16_t>(c.before.overheard);
    flag[4] = static_cast<std::int16_t>(c.before.boatGiven);
    g->pos.RideBArea = 7, g->pos.RideBX = 1, g->pos.RideBY = 2;
    StartConversation(*g);
    std::vector<std::string> screens = host.seenAtKeys;
    if (c.flees) {
      ASSERT_EQ(screens.size(), 2u + (c.shownCount + 4) / 5);
      EXPECT_EQ(RowOf(screens.back(), 21).substr(2, 33), "You wisely run before you're seen");
      screens.resize(screens.size() - 2);
    }
    EXPECT_EQ(LinesSeen(screens), Numbered(c.shownStart, c.shownCount));
    EXPECT_EQ((Flags{flag[2], flag[3], flag[4]}), c.after);
    using Place = std::array<int, 3>;
    const Place boat{g->pos.RideBArea, g->pos.RideBX, g->pos.RideBY};
    const Place expected = c.boatPlaced ? Place{46, 5, 11} : Place{7, 1, 2};
    EXPECT_EQ(boat, expected);
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
}

TEST(FleeScene, BallsStreamOverThePictureUntilWSOrA) {
  StoryWorld w;
  w.Talk(kPersonX, kPersonY, 188, 1);
  // A page key, then keys that do not end the flight, then S.
  WatchingHost host("a idle x up 1 enter idle s");
  auto g = w.Start(host, kPersonX, kPersonY);
  g->state.StoryFlag[2] = 1;
  std::vector<Frame> flight;
  host.onPresent = [&](const Frame& f) {
    if (f.pixels[0] == FixturePicturePixel(kFleePicture, 0)) flight.push_back(f);
  };
  StartConversation(*g);
  EXPECT_EQ(host.KeysLeft(), 0u);
  ASSERT_FALSE(flight.empty());
  // Each stream starts at x 110 + drift, y 50, a ball of one colour from 146 to 158; the
  // picture is left elsewhere, and the bottom of the screen was cleared.
  int ballsNearTheTop = 0;
  for (int x = 100; x <= 120; ++x) {
    int c = flight.back().pixels[50 * kScreenWidth + x];
    if (c >= 146 && c <= 158) ++ballsNearTheTop;
  }
  EXPECT_GT(ballsNearTheTop, 0);
  EXPECT_EQ(flight.back().pixels[20 * kScreenWidth + 300],
            FixturePicturePixel(kFleePicture, 20 * 320 + 300));
  EXPECT_EQ(flight.back().pixels[199 * kScreenWidth + 300], 0);
  // When it ends, the screen is cleared and the map drawn again.
  EXPECT_EQ(g->display.GetPixel(0, 0), TileColour(kGroundTile));
  EXPECT_EQ(g->display.GetPixel(5, 195), 0);
}

}  // namespace
}  // namespace halfstep::story
