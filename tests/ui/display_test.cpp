// The display services: character cells, the number format, pictures, image blocks and their
// modes, lines and boxes, keys, and reading the text grid back.
#include "ui/display.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "support/foundation_fixture.h"
#include "ui/font.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// A display on a headless host with an empty key script. Tests draw through the services and then
// look either at single pixels or at the text read back from the frame, so most need no keys and
// no presented frames.
class DisplayTest : public ::testing::Test {
 protected:
  // The display keeps working on the host it is given, so host has to be declared, and thereby
  // constructed, first.
  DisplayTest() : host({}), display(host) { display.InitScreen(); }

  int Pixel(int x, int y) const { return display.GetPixel(x, y); }
  // Text row r (1..25) as the text dump shows it.
  std::string Row(int r) const {
    return ScreenText(display.CurrentFrame()).substr(static_cast<std::size_t>(r - 1) * 41, 40);
  }
  // Corners are inclusive, so these cover the whole 320 by 200 screen. Tests fill with a colour
  // other than 0 to tell pixels drawn as 0 from pixels left alone.
  void Fill(int colour) { display.FillRect(0, 0, 319, 199, colour); }

  HeadlessHost host;
  Display display;
};

TEST_F(DisplayTest, AnAsteriskAtRowFiveColumnTwentyFourFillsExactlyItsCell) {
  display.ClearScreen();
  display.SetTextColour(113);
  display.PrintAt(5, 24, "*");
  const Glyph& glyph = FontGlyphs()['*'];
  int dots = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Cells are 8 by 8 and count from 1: column 24 starts at x 23 * 8 = 184, row 5 at y 4 * 8 =
      // 32.
      bool inCell = x >= 184 && x <= 191 && y >= 32 && y <= 39;
      // Each glyph byte is one pixel line with bit 7 leftmost, so x 184 reads bit 7 and x 191 bit
      // 0.
      bool dot = inCell && ((glyph[y - 32] >> (7 - (x - 184))) & 1);
      ASSERT_EQ(Pixel(x, y), dot ? 113 : 0) << x << ", " << y;
      dots += dot;
    }
  }
  // Without this, an empty glyph would pass the loop above with nothing drawn.
  EXPECT_GT(dots, 0);
  // PrintAt ends the line, which takes the cursor to the start of the next row.
  EXPECT_EQ(display.CursorRow(), 6);
  EXPECT_EQ(display.CursorColumn(), 1);
}

// Every code, in a colour of its own (0 and 255 among them), from row 19 column 25 on, so the
// last one lands in the bottom-right cell; the cells before it keep the fill.
TEST_F(DisplayTest, EveryCodeDrawsItsGlyphInTheTextColourOverColourZero) {
  Fill(77);
  // Cells are counted from 0 at the top left. 1000 - 256 = 744 is 18 full rows and 24 cells, hence
  // row 19, column 25.
  constexpr int kFirstCell = 25 * 40 - 256;
  // 29 is odd, so the 256 codes get 256 different colours. Code 0 gets 255, and code 53 gets (1537
  // + 255) % 256 = 0, so its dots can't be told from its background.
  auto colourOf = [](int code) { return (code * 29 + 255) % 256; };
  display.MoveCursor(kFirstCell / 40 + 1, kFirstCell % 40 + 1);
  for (int code = 0; code < 256; ++code) {
    display.SetTextColour(colourOf(code));
    display.PrintText(std::string(1, static_cast<char>(code)));
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // The cell under the pixel, counted from the first one printed. A negative number means a
      // cell before the text, which must still hold the fill.
      int code = (y / 8) * 40 + x / 8 - kFirstCell;
      if (code < 0) {
        ASSERT_EQ(Pixel(x, y), 77) << x << ", " << y;
        continue;
      }
      bool dot = (FontGlyphs()[code][y % 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(Pixel(x, y), dot ? colourOf(code) : 0)
          << "code " << code << " at " << x << ", " << y;
    }
  }
}

TEST_F(DisplayTest, BlanksEraseTheirCellsToColourZero) {
  Fill(77);
  display.SetTextColour(15);
  display.PrintAt(5, 19, std::string(18, ' '));
  // The scan goes one pixel beyond the blanks on each side. Eighteen cells from column 19 cover x
  // 144 to 287.
  for (int y = 31; y <= 40; ++y) {
    for (int x = 143; x <= 288; ++x) {
      bool inside = x >= 144 && x <= 287 && y >= 32 && y <= 39;
      ASSERT_EQ(Pixel(x, y), inside ? 0 : 77) << x << ", " << y;
    }
  }
}

TEST_F(DisplayTest, CodeZeroPrintsAnEmptyCell) {
  Fill(77);
  // The string is built with a length because a literal would end at the first zero code.
  display.PrintAt(1, 1, std::string(3, '\0'));
  EXPECT_EQ(Row(1).substr(0, 3), "   ");
  EXPECT_EQ(Pixel(23, 7), 0);
  // The first pixel of the fourth cell keeps the fill, so exactly three cells were printed.
  EXPECT_EQ(Pixel(24, 0), 77);
}

TEST_F(DisplayTest, NumbersPrintWithABlankOrMinusBeforeAndABlankAfter) {
  struct Case {
    std::int32_t value;
    std::string shown;
  };
  // The lowest value is written as a subtraction because 2147483648 does not fit an int. The
  // values listed are exact as a float too, so both overloads must print the same text.
  for (const Case& c : std::vector<Case>{{0, " 0 "},
                                         {7, " 7 "},
                                         {99, " 99 "},
                                         {350, " 350 "},
                                         {-5, "-5 "},
                                         {1000000, " 1000000 "},
                                         {-2147483647 - 1, "-2147483648 "}}) {
    Fill(77);
    display.MoveCursor(3, 2);
    display.PrintNumber(c.value);
    EXPECT_EQ(display.CursorColumn(), 2 + static_cast<int>(c.shown.size())) << c.value;
    // A cell still solid in colour 77 matches no printable glyph and reads as a tilde. Finding one
    // right after the number proves that nothing beyond the trailing blank was printed.
    EXPECT_EQ(Row(3).substr(1, c.shown.size() + 1), c.shown + "~") << c.value;
    display.MoveCursor(4, 2);
    display.PrintNumber(static_cast<float>(c.value));
    EXPECT_EQ(Row(4).substr(1, c.shown.size()), c.shown) << c.value;
  }
}

TEST_F(DisplayTest, TextAndNumbersFollowEachOtherOnOneRow) {
  display.SetTextColour(123);
  display.MoveCursor(18, 3);
  display.PrintText("You have ");
  display.PrintNumber(std::int32_t{5});
  display.PrintText(" ");
  display.PrintText("Herb");
  display.EndLine();
  // The number brings a blank on both sides, so with the blanks in the texts there are two before
  // the 5 and two after it.
  EXPECT_EQ(Row(18), "  You have  5  Herb" + std::string(21, ' '));
  EXPECT_EQ(display.CursorRow(), 19);
}

TEST_F(DisplayTest, ShowBackdropCopiesPictureOneFromByte53400AndLeavesTheRowsBelow) {
  FoundationFixture fixture;
  GamedataDir data(fixture.Dir());
  Fill(77);
  display.ShowBackdrop(data, 1);
  // A step of 97 shares no factor with the width of 320, so the samples wander over the columns
  // instead of staying in a few of them. The last byte is checked on its own below.
  for (std::size_t k = 0; k < kFixturePictureBytes; k += 97) {
    ASSERT_EQ(Pixel(static_cast<int>(k % 320), static_cast<int>(k / 320)),
              FixturePicturePixel(1, k))
        << k;
  }
  EXPECT_EQ(Pixel(319, 165), FixturePicturePixel(1, kFixturePictureBytes - 1));
  for (int x = 0; x < kScreenWidth; ++x) {
    EXPECT_EQ(Pixel(x, 166), 77);
    EXPECT_EQ(Pixel(x, 199), 77);
  }
  display.ShowBackdrop(data, kFixturePictures - 1);
  EXPECT_EQ(Pixel(0, 0), FixturePicturePixel(kFixturePictures - 1, 0));
  // Pictures count from 0, so the number of pictures is the first index that does not exist.
  EXPECT_THROW(display.ShowBackdrop(data, kFixturePictures), DataError);
}

// A real holds about seven digits: these levels are ties once read, and round to the even one.
TEST_F(DisplayTest, PaletteLevelsAreRoundedAsTheRealsTheyReadAs) {
  // As floats the three levels become 1.5, 2.5 and 0.5, which round to the even 2, 2 and 0.
  // Rounded as doubles they would give 1, 3 and 1, so the test tells the two apart.
  std::string text = "1 1 1\n1.49999999 2.50000001 0.50000001\n";
  for (int k = 2; k < 257; ++k) text += "9 9 9\n";
  auto files = std::make_shared<MemoryFiles>();
  (*files)["mypal.pal"] = std::vector<std::uint8_t>(text.begin(), text.end());
  display.LoadPalette(GamedataDir(files));
  const auto& palette = display.CurrentFrame().palette;
  // The palette holds three bytes per entry, so entry 1, from the second line of the file, sits at
  // 3 to 5.
  EXPECT_EQ(palette[3], 2);
  EXPECT_EQ(palette[4], 2);
  EXPECT_EQ(palette[5], 0);
}

TEST_F(DisplayTest, AFigureWithItsMaskShowsTheBackgroundOnlyWhereTheMaskIsSet) {
  Fill(0x5A);
  // Left column: mask 255 and figure 0 (transparent). Middle: mask 0, figure 0x21. Right: mask
  // 0 and figure 0, which blacks the background out.
  std::vector<std::uint8_t> mask{255, 0, 0, 255, 0, 0};
  std::vector<std::uint8_t> figure{0, 0x21, 0, 0, 0x21, 0};
  // The mask has to go first. On the left 0x5A & 255 keeps the background; in the middle the 0
  // clears it and the figure puts 0x21 there. The other way round the mask would erase the figure.
  display.PutImage(10, 20, MakeImageBlock(3, 2, mask), PutMode::And);
  display.PutImage(10, 20, MakeImageBlock(3, 2, figure), PutMode::Or);
  for (int y : {20, 21}) {
    EXPECT_EQ(Pixel(10, y), 0x5A);
    EXPECT_EQ(Pixel(11, y), 0x21);
    EXPECT_EQ(Pixel(12, y), 0);
  }
  EXPECT_EQ(Pixel(13, 20), 0x5A);
  EXPECT_EQ(Pixel(10, 22), 0x5A);
}

TEST_F(DisplayTest, CopyReplacesEveryCoveredPixelZerosIncluded) {
  Fill(0x5A);
  // Copy knows no transparent colour: the 0 replaces 0x5A.
  display.PutImage(0, 0, MakeImageBlock(2, 1, std::vector<std::uint8_t>{0, 0x0F}), PutMode::Copy);
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(Pixel(1, 0), 0x0F);
  display.PutImage(0, 0, MakeImageBlock(1, 1, std::vector<std::uint8_t>{0xF0}), PutMode::Or);
  EXPECT_EQ(Pixel(0, 0), 0xF0);
  // The pixel holds 0x0F from the copy, and 0x0F & 0x03 leaves 0x03.
  display.PutImage(1, 0, MakeImageBlock(1, 1, std::vector<std::uint8_t>{0x03}), PutMode::And);
  EXPECT_EQ(Pixel(1, 0), 0x03);
}

TEST_F(DisplayTest, GrabbedImagesHaveTheHeaderAndPutBackUnchanged) {
  // Each column gets a colour of its own, five times its x, so a patch taken or put back a column
  // off would show.
  for (int x = 0; x < 40; ++x) display.DrawLine(x, 0, x, 30, x * 5);
  Image patch;
  display.GrabImage(20, 25, 3, 5, patch);  // corners in either order
  // Both corners are included: 20 - 3 + 1 = 18 wide and 25 - 5 + 1 = 21 high, one byte per pixel
  // after a 4-byte header.
  ASSERT_EQ(patch.bytes.size(), 4u + 18 * 21);
  EXPECT_EQ(ImageWidth(patch.Block()), 18);
  // The header stores the width in bits, low byte first: 18 pixels are 144.
  EXPECT_EQ(patch.bytes[0] | (patch.bytes[1] << 8), 18 * 8);
  EXPECT_EQ(ImageHeight(patch.Block()), 21);
  EXPECT_EQ(patch.bytes[4], 3 * 5);
  Frame before = display.CurrentFrame();
  // The patch's area is overwritten first, otherwise putting it back would prove nothing.
  display.FillRect(3, 5, 20, 25, 1);
  display.PutImage(3, 5, patch.Block(), PutMode::Copy);
  EXPECT_EQ(display.CurrentFrame().pixels, before.pixels);
}

TEST_F(DisplayTest, ImagesThatDoNotFitStayInsideTheScreenAndTheBlock) {
  Fill(9);
  std::vector<std::uint8_t> pixels(17 * 17, 200);
  auto block = MakeImageBlock(17, 17, pixels);
  display.PutImage(310, 190, block, PutMode::Copy);
  // Of the 17 columns and rows, 8 fall off the left and the top, and the rest is combined with the
  // fill of 9.
  display.PutImage(-8, -8, block, PutMode::Or);
  EXPECT_EQ(Pixel(319, 199), 200);
  EXPECT_EQ(Pixel(0, 0), 9 | 200);
  // A header that claims more pixels than the block holds draws only what is there.
  auto shortBlock = block;
  // Twenty pixels are left: a full line of 17 and 3 of the next. The drawing therefore ends at
  // (102, 101), and (103, 101) keeps the fill.
  shortBlock.resize(4 + 20);
  shortBlock[2] = 0xFF;
  display.PutImage(100, 100, shortBlock, PutMode::Copy);
  EXPECT_EQ(Pixel(116, 100), 200);
  EXPECT_EQ(Pixel(102, 101), 200);
  EXPECT_EQ(Pixel(103, 101), 9);
  // One byte cannot even hold the header, and the call still has to return normally.
  display.PutImage(0, 0, std::vector<std::uint8_t>{0xFF}, PutMode::Copy);
  Image grabbed;
  // The area runs past the right and bottom edges, yet the image keeps the requested width, 324 -
  // 315 + 1 = 10.
  display.GrabImage(315, 195, 324, 204, grabbed);
  EXPECT_EQ(ImageWidth(grabbed.Block()), 10);
}

TEST_F(DisplayTest, LinesBoxesAndTheLastPoint) {
  display.DrawLine(5, 5, 9, 7, 40);
  EXPECT_EQ(Pixel(5, 5), 40);
  EXPECT_EQ(Pixel(9, 7), 40);
  display.DrawRect(100, 100, 110, 104, 41);  // a box leaves the last point where it was
  // LineTo starts from the last point, still (9, 7) from the first line, and so runs straight down
  // column 9. Had the box moved that point, the line would slant.
  display.LineTo(9, 12, 42);
  for (int y = 7; y <= 12; ++y) EXPECT_EQ(Pixel(9, y), 42) << y;
  EXPECT_EQ(Pixel(100, 104), 41);
  EXPECT_EQ(Pixel(110, 100), 41);
  EXPECT_EQ(Pixel(105, 102), 0);
  display.FillRect(30, 40, 20, 35, 43);  // corners in either order
  EXPECT_EQ(Pixel(20, 35), 43);
  EXPECT_EQ(Pixel(30, 40), 43);
  EXPECT_EQ(Pixel(31, 40), 0);
  display.FillRect(-50, -50, 400, 300, 44);
  EXPECT_EQ(Pixel(319, 199), 44);
  // Both ends lie off the screen; the visible part still reaches from edge to edge.
  display.DrawLine(-10, 50, 500, 50, 45);
  EXPECT_EQ(Pixel(0, 50), 45);
  EXPECT_EQ(Pixel(319, 50), 45);
}

TEST_F(DisplayTest, ACircleFloodFilledFromItsCentreIsADisc) {
  display.DrawCircle(160, 100, 20, 50);
  // The fill stops at colour 50, the outline's own. A gap in the circle would let it spill over
  // the screen and colour the two outside points checked last.
  display.FloodFill(160, 100, 50);
  EXPECT_EQ(Pixel(160, 100), 50);
  EXPECT_EQ(Pixel(150, 95), 50);
  EXPECT_EQ(Pixel(160, 79), 0);
  EXPECT_EQ(Pixel(182, 100), 0);
}

TEST_F(DisplayTest, ClearScreenKeepsThePaletteAndHomesTheCursor) {
  display.SetPaletteEntry(3, 10, 20, 30);
  // Entry numbers wrap at 256, and 259 - 256 = 3, so this replaces the 10, 20, 30 set just before.
  display.SetPaletteEntry(259, 1, 2, 3);  // entry 3 again: only 256 entries exist
  display.MoveCursor(7, 7);
  Fill(5);
  display.ClearScreen();
  EXPECT_EQ(Pixel(100, 100), 0);
  EXPECT_EQ(display.CursorRow(), 1);
  EXPECT_EQ(display.CursorColumn(), 1);
  const auto& palette = display.CurrentFrame().palette;
  // Entry 3 starts at byte 3 * 3 = 9.
  EXPECT_EQ(palette[9], 1);
  EXPECT_EQ(palette[10], 2);
  EXPECT_EQ(palette[11], 3);
}

TEST_F(DisplayTest, TextOffTheGridDrawsNothingAndNeverLeavesTheScreen) {
  display.SetTextColour(15);
  display.MoveCursor(25, 39);
  // Only a and b fit, in columns 39 and 40. The rest is dropped and does not wrap.
  display.PrintText("abcdef");  // runs past column 40 and below row 25
  display.EndLine();
  display.EndLine();
  display.MoveCursor(-3, 90);
  display.PrintText("x");
  // The row still ends in ab after two EndLine calls on the bottom row, so the screen does not
  // scroll either.
  EXPECT_EQ(Row(25).substr(38), "ab");
  EXPECT_EQ(Row(1), std::string(40, ' '));
}

TEST(DisplayKeys, KeysComeInTheOrderTypedAndAnIdlePollPresentsTheFrame) {
  HeadlessHost host(ParseKeyScript("down a A idle esc"));
  Display display(host);
  display.InitScreen();
  display.SetPixel(1, 1, 99);
  // An arrow key arrives as two characters, a zero and a letter, so the string is built from a
  // list and not from a literal that would end at the zero.
  EXPECT_EQ(display.PollKey(), std::string({'\0', 'P'}));
  EXPECT_EQ(host.FramesPresented(), 0u);  // a key was waiting: nothing had to be shown yet
  EXPECT_EQ(display.PollKey(), "a");
  EXPECT_EQ(display.PollKey(), "A");
  EXPECT_EQ(display.PollKey(), "");
  EXPECT_EQ(host.FramesPresented(), 1u);
  // Pixels are stored line by line, so index kScreenWidth + 1 is the pixel (1, 1) set above.
  EXPECT_EQ(host.LastPresented().pixels[kScreenWidth + 1], 99);
  EXPECT_EQ(display.PollKey(), "\x1b");
  EXPECT_THROW(display.PollKey(), ScriptEnded);
}

TEST(DisplayKeys, ScriptTokensNameTheKeysTheGameReads) {
  const std::vector<std::string> expected{
      {'\0', 'H'}, {'\0', 'P'}, {'\0', 'K'}, {'\0', 'M'}, "\x1b", "\r", " ", "\b", "\t", "",
      "a",         "A",         "*",         "*",         "*",    "7",  "7", "7",  "%"};
  // A lone * is the asterisk key, and **2 is that key twice, which makes three in a row. Blanks
  // and newlines both separate tokens.
  EXPECT_EQ(ParseKeyScript("up down left right esc enter space bksp tab idle a A * **2 7*3\n%"),
            expected);
  // A count of 0 yields no key at all, and idle yields an empty string, which a poll reports as no
  // key.
  EXPECT_EQ(ParseKeyScript("  up*0 idle*2 "), (std::vector<std::string>{"", ""}));
  // Names are lower case only, and a count must consist of digits to its end: missing, negative
  // and half-numeric counts are refused.
  for (const char* bad : {"Up", "jump", "a*", "a*x", "a*-1", "a*2x"}) {
    EXPECT_THROW(ParseKeyScript(bad), std::invalid_argument) << bad;
  }
}

TEST(DisplayKeys, WaitAnyKeyTakesArrowsAndSkipsIdlePolls) {
  HeadlessHost host(ParseKeyScript("idle idle left b"));
  Display display(host);
  display.WaitAnyKey();
  // The two idle polls and the arrow are used up. Only the b is left, so the wait took exactly one
  // key.
  EXPECT_EQ(host.KeysLeft(), 1u);
  EXPECT_EQ(display.PollKey(), "b");
}

// The headless host, noting which wait the display asks for: T for time, I for a key or the
// next retrace, K for a key however long it takes.
class WaitLog : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  // Each override notes its letter and then passes the call on, so the virtual clock and the
  // script behave as they do without the log.
  void WaitUntil(double t) override {
    waits += 'T';
    HeadlessHost::WaitUntil(t);
  }
  void WaitForInput(double t) override {
    waits += 'I';
    HeadlessHost::WaitForInput(t);
  }
  void WaitForKey(double t) override {
    waits += 'K';
    // Only these deadlines are kept, to compare how far apart successive sleeping polls are.
    pacedUntil.push_back(t);
    HeadlessHost::WaitForKey(t);
  }
  std::string waits;
  std::vector<double> pacedUntil;
};

TEST(DisplayPacing, ALoopThatOnlyPollsSleepsUntilAKeyAfterShowingTheFrame) {
  WaitLog host(ParseKeyScript("idle idle idle a"));
  Display display(host);
  // Drawing before the first poll gives it something to show, so that poll presents the frame and
  // keeps the retrace pace.
  display.SetPixel(1, 1, 99);
  display.WaitAnyKey();
  // The first empty poll shows the pixel and paces; nothing happens after it, so the others
  // sleep until the key. Each still moves the virtual clock one retrace, as a poll would.
  EXPECT_EQ(host.waits, "IKK");
  EXPECT_EQ(host.FramesPresented(), 1u);
  ASSERT_EQ(host.pacedUntil.size(), 2u);
  // The difference times the retrace rate is the number of retraces between the two waits. It is
  // compared loosely because the times are floating point.
  EXPECT_NEAR((host.pacedUntil[1] - host.pacedUntil[0]) * kRetraceHz, 1.0, 1e-9);
}

TEST(DisplayPacing, LoopsThatDrawOrReadTheClockBetweenPollsKeepTheRetracePace) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the lambdas below captures anything.
    void (*between)(Display&);
  };
  const Case cases[] = {
      {"drawing", [](Display& d) { d.FillRect(0, 0, 9, 9, 3); }},
      {"printing", [](Display& d) { d.PrintAt(1, 1, "*"); }},
      {"palette", [](Display& d) { d.SetPaletteEntry(5, 1, 2, 3); }},
      {"clock", [](Display& d) { d.ClockSeconds(); }},
      {"ticks", [](Display& d) { d.TickCount(); }},
  };
  for (const Case& c : cases) {
    WaitLog host(ParseKeyScript("idle*3"));
    Display display(host);
    for (int i = 0; i < 3; ++i) {
      c.between(display);
      EXPECT_EQ(display.PollKey(), "");
    }
    // Without the call in between, the same polls would log IKK. Reading the clock counts as
    // activity just as drawing does, since a loop that watches the time must not sleep until a
    // key.
    EXPECT_EQ(host.waits, "III") << c.name;
  }
}

TEST(DisplayPacing, WaitsForTimeLeaveTypedKeysForLaterPolls) {
  WaitLog host(ParseKeyScript("a idle"));
  Display display(host);
  display.WaitRetrace();
  display.WaitSeconds(0.5);
  // Not one wait for input or a key was asked for, so the a typed first is still there for the
  // poll below.
  EXPECT_EQ(host.waits.find_first_not_of('T'), std::string::npos) << host.waits;
  EXPECT_GE(host.MonotonicSeconds(), 0.5);
  EXPECT_EQ(display.PollKey(), "a");
  // A wait for time counts as being busy: the next empty poll keeps the pace.
  display.WaitRetrace();
  // The log is emptied so that it holds just the one wait of the next poll.
  host.waits.clear();
  EXPECT_EQ(display.PollKey(), "");
  EXPECT_EQ(host.waits, "I");
}

TEST(ScreenTextDump, ReadsGlyphsBlanksAndAnythingElseAsTilde) {
  HeadlessHost host({});
  Display display(host);
  display.InitScreen();
  display.SetTextColour(200);
  display.PrintAt(1, 1, "Hi ~!");
  display.PrintAt(2, 1, std::string{'\x01', '\xDB'});  // shapes with no printable character
  display.SetTextColour(0);
  display.PrintAt(3, 1, "A");  // a glyph in colour 0 is an empty cell
  display.SetTextColour(30);
  display.PrintAt(4, 1, "B");
  // The cell of the B now has two colours besides 0, so it is no longer read as a glyph.
  display.SetPixel(3, 24, 31);          // a second colour in the cell
  display.SetPixel(8 * 5 + 3, 24, 31);  // a dot that is no glyph
  std::string text = ScreenText(display.CurrentFrame());
  ASSERT_EQ(text.size(), 25u * 41);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(text[r * 41 + 40], '\n');
  // A tilde that was printed reads back as itself, so a tilde in a dump can be either the
  // character or an unreadable cell.
  EXPECT_EQ(text.substr(0, 6), "Hi ~! ");
  EXPECT_EQ(text.substr(41, 3), "~~ ");
  EXPECT_EQ(text.substr(82, 2), "  ");
  // Row 4 starts at 3 * 41 = 123. The spoilt B is its first cell and the stray dot at x 43 its
  // sixth.
  EXPECT_EQ(text.substr(123, 7), "~    ~ ");
}

}  // namespace
}  // namespace halfstep
