// The text box: its growing animation, paging lines into it, speaker labels and the tiles put
// back under it.
#include "world/text_box.h"

#include <gtest/gtest.h>

#include "data/data_error.h"
#include "world/story_world.h"

namespace halfstep::story {
namespace {

// Extents are counted outward from the centre pixel, which is not itself counted, so a box
// reaching from 153 to 178 has a half-width of 25.
struct Extent {
  int halfWidth, halfHeight;
  bool operator==(const Extent&) const = default;
};

// How far black reaches right of and above the box's centre (153, 42).
Extent BlackAroundCentre(const Frame& f) {
  // Black is colour 0. Both scans run until they meet another colour, so they rely on the map
  // tiles around the box being drawn in colours other than 0.
  auto black = [&](int x, int y) { return f.pixels[y * kScreenWidth + x] == 0; };
  Extent e{0, 0};
  while (black(154 + e.halfWidth, 42)) ++e.halfWidth;
  while (black(153, 41 - e.halfHeight)) ++e.halfHeight;
  return e;
}

TEST(OpenTextBox, GrowsFromItsCentreOneRetraceAStepThenGetsTwoOutlines) {
  StoryWorld w;
  WatchingHost host("");
  auto g = w.Start(host);
  std::vector<Extent> shown;
  // The hook is set only after Start, so any frame shown while the game is being set up stays out
  // of the list.
  host.onPresent = [&](const Frame& f) { shown.push_back(BlackAroundCentre(f)); };
  OpenTextBox(*g);
  // A square to half-side 25 in 25 steps, then 22 steps widening it by 2 to half-width 67.
  std::vector<Extent> expected;
  for (int i = 1; i <= 25; ++i) expected.push_back({i, i});
  // The widening begins at 25 again, so the finished square is expected in two frames running: 25
  // + 22 = 47 frames in all.
  for (int i = 25; i <= 67; i += 2) expected.push_back({i, 25});
  EXPECT_EQ(shown, expected);
  Display& d = g->display;
  // The outer outline's right and bottom edges are the centre plus the final half-sizes: 153 + 67
  // = 220 and 42 + 25 = 67. The second outline lies one pixel further in. A frame presented with
  // both drawn would measure 65 by 23, and the list above has no such entry, so the outlines are
  // checked on the display instead.
  EXPECT_EQ(d.GetPixel(85, 17), 80);
  EXPECT_EQ(d.GetPixel(220, 67), 80);
  EXPECT_EQ(d.GetPixel(86, 18), 103);
  EXPECT_EQ(d.GetPixel(219, 66), 103);
  EXPECT_EQ(d.GetPixel(87, 19), 0);
  EXPECT_EQ(d.GetPixel(84, 42), TileColour(kGroundTile));  // nothing outside the box
  EXPECT_EQ(d.GetPixel(153, 68), TileColour(kGroundTile));
}

// Pages seen when `count` lines from record 10 are shown, one page-turn key each.
std::vector<std::vector<std::string>> Pages(int count, int pageKeys) {
  StoryWorld w;
  std::string keys;
  // For two pages the script is "idle a idle a idle a". The idle and the key each count as one
  // entry in KeysLeft, so two entries remain when the paging stops where it should.
  for (int i = 0; i < pageKeys; ++i) keys += "idle a ";
  WatchingHost host(keys + "idle a");  // one more key than the pages should need
  auto g = w.Start(host);
  OpenTextBox(*g);
  ShowTextLines(*g, 10, count);
  EXPECT_EQ(host.KeysLeft(), 2u) << "count " << count;  // the spare idle and a
  std::vector<std::vector<std::string>> pages;
  // PollKey stores a screen for each key that is not empty, so one turning key a page gives one
  // stored screen a page.
  for (const std::string& screen : host.seenAtKeys) pages.push_back(BoxLines(screen));
  return pages;
}

TEST(ShowTextLines, PagesFiveLinesAtATime) {
  using Page = std::vector<std::string>;
  const Page five{"Line 10", "Line 11", "Line 12", "Line 13", "Line 14"};
  struct Case {
    int count;
    std::vector<Page> pages;
  };
  const std::vector<Case> cases{
      {5, {five}},
      {6, {five, {"Line 15", "", "", "", ""}}},  // the box is cleared before the next page
      {3, {{"Line 10", "Line 11", "Line 12", "", ""}}},
      {11,
       {five,
        {"Line 15", "Line 16", "Line 17", "Line 18", "Line 19"},
        {"Line 20", "", "", "", ""}}},
      // A count below 1 would never reach the end of its pages: the first line alone shows.
      {0, {{"Line 10", "", "", "", ""}}},
      {-4, {{"Line 10", "", "", "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    // The number of expected pages also sets the number of keys. A page too many would use up the
    // spare key and fail the KeysLeft check, and a page too few would leave more than two entries.
    EXPECT_EQ(Pages(c.count, static_cast<int>(c.pages.size())), c.pages);
  }
}

TEST(ShowTextLines, OnlyKeysFromCapitalAOnTurnThePage) {
  StoryWorld w;
  // Each of these keys must be read and ignored. "@" has code 64, the last one before "A" at 65,
  // so it tests the boundary from below.
  WatchingHost host("1 space down enter esc @ bksp");
  auto g = w.Start(host);
  // False means the call was still waiting when the script ran out, and no keys left means that it
  // had read them all.
  EXPECT_FALSE(Finishes(*g, [](Game& game) { ShowTextLines(game, 10, 3); }));
  EXPECT_EQ(host.KeysLeft(), 0u);
  for (std::string key : {"a", "A", "z", "[", "~"}) {
    WatchingHost turning(key);
    auto game = w.Start(turning);
    EXPECT_TRUE(Finishes(*game, [](Game& gm) { ShowTextLines(gm, 10, 3); })) << key;
  }
}

TEST(ShowTextLines, ALineBeyondTheTextFileIsADataError) {
  StoryWorld w;
  // The keys let a call that raised no error run to its end, so the test would fail on the missing
  // DataError and not on the end of the script.
  WatchingHost host("a a a a");
  auto g = w.Start(host);
  // Starting at 198, the three lines are 198, 199 and 200, and only the last is past the file.
  // Records count from 1, so 0 is out of range too.
  EXPECT_THROW(ShowTextLines(*g, kTextRecords - 1, 3), DataError);
  EXPECT_THROW(ShowTextLines(*g, 0, 1), DataError);
}

TEST(TurnsPage, ComparesTheUpperCasedKeyWithCapitalA) {
  struct Case {
    std::string key;
    bool turns;
  };
  // The byte E9 is 233, but -23 where char is signed, so the comparison has to treat the key as an
  // unsigned byte to put it above 65.
  for (const Case& c : std::vector<Case>{{"a", true},
                                         {"A", true},
                                         {"s", true},
                                         {"[", true},
                                         {"\xE9", true},  // from code 65 up
                                         {"@", false},
                                         {"9", false},
                                         {" ", false},
                                         {"", false},
                                         {kKeyEnter, false},
                                         {kKeyEscape, false},
                                         {kKeyUp, false},
                                         {kKeyRight, false}}) {
    EXPECT_EQ(TurnsPage(c.key), c.turns) << static_cast<int>(c.key.empty() ? -1 : c.key[0]);
  }
}

TEST(PrintSpeechLine, ColoursTheSpeakerLabelInTheTitleColour) {
  struct Case {
    std::string line;
    int labelLength;
  };
  // A label counts only at the very start of the line, with its exact capitals and its colon. The
  // length includes the colon, so "Lady:" is 5.
  for (const Case& c : std::vector<Case>{{"Lady: Good day", 5},
                                         {"Guard: Halt!", 6},
                                         {"Man: Hello", 4},
                                         {"You: Yes", 4},
                                         {"Witch: Hsss", 6},
                                         {"Lady said so", 0},
                                         {" Man: no", 0},
                                         {"Manor houses", 0},
                                         {"lady: small", 0}}) {
    SCOPED_TRACE(c.line);
    StoryWorld w;
    WatchingHost host("");
    auto g = w.Start(host);
    std::string line = c.line;
    line.resize(16, ' ');
    g->display.SetTextColour(kTextColour);
    g->display.MoveCursor(6, kBoxColumn);
    PrintSpeechLine(*g, line, 6);
    for (int i = 0; i < static_cast<int>(c.line.size()); ++i) {
      // A blank has no set pixels, so CellColours would return an empty list for it.
      if (c.line[i] == ' ') continue;
      int expected = i < c.labelLength ? kTitleColour : kTextColour;
      EXPECT_EQ(CellColours(*g, 6, kBoxColumn + i), std::vector<int>{expected}) << "column " << i;
    }
    // The title colour must last only for the label. The caller's text colour has to be back
    // afterwards, or later lines would print in the wrong one.
    EXPECT_EQ(g->display.TextColour(), kTextColour);
    EXPECT_EQ(ScreenRow(*g, 6).substr(11, 16), line);
  }
}

TEST(RedrawTilesUnderBox, PutsBackTheTilesOfColumnsFiveToTwelveRowsOneToThree) {
  StoryWorld w;
  // Three marked cells stand inside the redrawn block: two at opposite corners and one under the
  // object. The block matches the box's pixels: columns 5 to 12 span 85 to 220 and rows 1 to 3
  // span 17 to 67, at 17 pixels a cell.
  w.world.Area(kArea).Set(5, 1, 3).Set(12, 3, 4).Set(8, 2, 6);
  WatchingHost host("");
  auto g = w.Start(host);
  g->pos.RideAArea = kArea, g->pos.RideAX = 16, g->pos.RideAY = 4;  // object A on cell (8, 2)
  LoadMapScreen(*g);
  // Without proof that the object was on the screen first, finding the plain tile there later
  // would show nothing.
  ASSERT_EQ(PatchCentre(*g, 16, 4), kRideAImage);
  // Rows 0 to 90 cover the centres of cell rows 0 to 4, so the cells just outside the block also
  // start in colour 9 and reveal a redraw that goes too far.
  g->display.FillRect(0, 0, 319, 90, 9);
  RedrawTilesUnderBox(*g);
  auto at = [&](int col, int row) { return g->display.GetPixel(17 * col + 8, 17 * row + 8); };
  EXPECT_EQ(at(5, 1), TileColour(3));
  EXPECT_EQ(at(12, 3), TileColour(4));
  EXPECT_EQ(at(8, 2), TileColour(6));  // the object under the box waits for the next map draw
  EXPECT_EQ(at(7, 2), TileColour(kGroundTile));
  for (auto [col, row] : {std::pair{4, 1}, {13, 1}, {5, 0}, {12, 4}}) {
    EXPECT_EQ(at(col, row), 9) << col << ", " << row;
  }
}

}  // namespace
}  // namespace halfstep::story
