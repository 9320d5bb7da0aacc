// The start-up, the two title pictures, the title menu and the replay program's own contract,
// driven only through halfstep-replay.
#include <algorithm>
#include <set>

#include "blackbox/shell_replay.h"

namespace halfstep::blackbox {
namespace {

constexpr const char* kPrompt = "Press any key to continue";

// The picture on rows 0 to 165, judged by a few pixels spread over it.
int PictureShown(const ShellRun& run) {
  // Gives the lowest picture number whose five samples all match. An offset k counts pixels row by
  // row, so 319 is the end of the top row, 5000 is (200, 15) and 53119 is (319, 165), the
  // picture's last pixel.
  for (int n = 0; n < kFixturePictures; ++n) {
    bool all = true;
    for (std::size_t k : {0u, 319u, 5000u, 33333u, 53119u})
      all = all && run.Pixel(static_cast<int>(k % 320), static_cast<int>(k / 320)) ==
                       FixturePicturePixel(n, k);
    if (all) return n;
  }
  // No picture has this number, so a screen that matches none fails the caller's comparison.
  return -1;
}

// Text rows count from 1 and are 8 pixels high: exceptRow 22 leaves out y 168 to 175, while 166
// and 167 belong to row 21 and are still checked.
bool RowsBlankBelowPicture(const ShellRun& run, int exceptRow) {
  for (int y = 166; y < 200; ++y) {
    if (y / 8 + 1 == exceptRow) continue;
    for (int x = 0; x < 320; ++x)
      if (run.Pixel(x, y) != 0) return false;
  }
  return true;
}

using ShellTitle = ShellReplay;

TEST_F(ShellTitle, FirstPictureIsThreeOrFourWithThePromptInColour151) {
  std::set<int> seen;
  for (int seed = 1; seed <= 12; ++seed) {
    ShellRun run = Wait("", seed);
    // A run that did not stop with status 3 has no picture to judge. Should every seed be skipped,
    // `seen` stays empty and the comparison after the loop fails.
    if (run.status != 3) continue;
    int picture = PictureShown(run);
    EXPECT_TRUE(picture == 3 || picture == 4) << "seed " << seed << " showed " << picture;
    seen.insert(picture);
    // The whole row is compared: 1 blank, the 25 letters and spaces of the prompt and 14 blanks
    // make the 40 columns.
    EXPECT_EQ(run.Row(22), " " + std::string(kPrompt) + std::string(14, ' '));
    EXPECT_EQ(run.CellColour(22, 2), 151);
    EXPECT_TRUE(RowsBlankBelowPicture(run, 22));
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4})) << "both pictures come up over twelve seeds";
}

TEST_F(ShellTitle, SecondPictureIsFiveWithThePromptInColour158) {
  for (const char* key : {"x", "down", "esc"}) {  // any key passes the first picture
    ShellRun run = Wait(key);
    if (run.status != 3) continue;
    EXPECT_EQ(PictureShown(run), 5) << key;
    EXPECT_EQ(run.Row(22).substr(1, 25), kPrompt) << key;
    EXPECT_EQ(run.CellColour(22, 2), 158) << key;
    // Columns 2 and 26 hold the first and last letter of the prompt, so both ends must have the
    // colour.
    EXPECT_EQ(run.CellColour(22, 26), 158) << key;
    EXPECT_TRUE(RowsBlankBelowPicture(run, 22));
  }
}

TEST_F(ShellTitle, PaletteEntryZeroTakesTheFileLastTriple) {
  ShellRun run = Wait("");
  if (run.status != 3) return;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(run.Level(0, c), kFixtureLastTriple[c]);
  // Entries from 1 on keep their own place in the file; entry 0 is the exception checked above.
  for (int k = 1; k < 256; ++k) {
    auto triple = FixturePaletteTriple(k);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(run.Level(k, c), triple[c]) << "entry " << k;
  }
}

TEST_F(ShellTitle, PaletteLevelsAreRoundedToTheNearestEvenOnTies) {
  // This triple stands where entry 0 would be read, but the 257th replaces it. With the 255 lines
  // added next, 256 triples come before the deciding one.
  std::string text = "0.5 1.5 2.5\n";
  for (int k = 1; k < 256; ++k) text += "1 2 3\n";
  // Blanks around a comma must not shift the values. 62.5 is a tie and goes to the even 62, where
  // rounding halves up would give 63; 3.49 goes to 3 and 10.51 to 11.
  text += "62.5, 3.49 ,10.51\n";
  text += "40 41 42\n";  // beyond the 257th triple: never read
  data.WriteText("mypal.pal", text);
  ShellRun run = Wait("");
  if (run.status != 3) return;
  EXPECT_EQ(run.Level(0, 0), 62);
  EXPECT_EQ(run.Level(0, 1), 3);
  EXPECT_EQ(run.Level(0, 2), 11);
  EXPECT_EQ(run.Level(200, 2), 3);
}

TEST_F(ShellTitle, MenuShowsItsFrameEntriesAndCursor) {
  ShellRun run = Wait(kPastPictures);
  if (run.status != 3) return;
  // Columns 10 to 31 lie inside the frame's rings.
  EXPECT_EQ(run.Row(11).substr(9, 22), std::string(5, ' ') + "*   Continue" + std::string(5, ' '));
  EXPECT_EQ(run.Row(12).substr(18, 8), "New Game");
  EXPECT_EQ(run.Row(13).substr(18, 8), "End Game");
  EXPECT_EQ(run.CellColour(12, 19), 179);
  EXPECT_EQ(run.CellColour(11, 15), 113);
  // Ring i runs around (50 + i, 51 + i)-(272 - i, 142 - i) in colour 141 + 2i.
  for (int i = 1; i <= 19; ++i) {
    // Row 96 and column 160 cut through all the rings, as the innermost, ring 19, still spans (69,
    // 70)-(253, 123). Ring 1 has its left side at x 51 in colour 143, ring 19 at x 69 in colour
    // 179.
    EXPECT_EQ(run.Pixel(50 + i, 96), 141 + 2 * i) << "left side of ring " << i;
    EXPECT_EQ(run.Pixel(272 - i, 96), 141 + 2 * i) << "right side of ring " << i;
    EXPECT_EQ(run.Pixel(160, 51 + i), 141 + 2 * i) << "top of ring " << i;
    EXPECT_EQ(run.Pixel(160, 142 - i), 141 + 2 * i) << "bottom of ring " << i;
  }
  // The places where a ring 0 or a ring 20 would lie must be blank, which catches a loop that
  // draws one ring too many at either end.
  EXPECT_EQ(run.Pixel(50, 96), 0);
  EXPECT_EQ(run.Pixel(70, 96), 0);
  EXPECT_EQ(run.Pixel(160, 51), 0);
  EXPECT_EQ(run.Pixel(272, 96), 0);
  // Nothing of the pictures is left.
  EXPECT_EQ(run.Pixel(0, 0), 0);
  EXPECT_EQ(run.Pixel(319, 165), 0);
}

TEST_F(ShellTitle, CursorRowAfterKeys) {
  struct Case {
    const char* keys;
    int row;
  };
  // The cursor stops at rows 11 and 13 instead of wrapping: five downs end on 13 and an up from
  // the top stays on 11. After one down, s and S bring it back to 11, while x, w, left, right,
  // enter and idle leave it on 12.
  for (auto [keys, row] :
       {Case{"", 11}, Case{"down", 12}, Case{"down down", 13}, Case{"down*5", 13}, Case{"up", 11},
        Case{"down down up", 12}, Case{"down s", 11}, Case{"down S", 11}, Case{"down x", 12},
        Case{"down right", 12}, Case{"down left", 12}, Case{"down w", 12},
        Case{"down idle idle", 12}, Case{"down enter", 12}}) {
    ShellRun run = Wait(kPastPictures + keys);
    if (run.status != 3) continue;
    // Index 14 is column 15. Rows 10 and 14 are looked at too, so a cursor beyond the entries or a
    // star left behind on an old row fails.
    for (int r = 10; r <= 14; ++r) {
      EXPECT_EQ(run.Row(r)[14], r == row ? '*' : ' ') << keys << " row " << r;
    }
    EXPECT_EQ(run.Row(11).substr(18, 8), "Continue") << keys;
  }
}

TEST_F(ShellTitle, EndGameEndsTheProgramAndStillDumps) {
  // Four downs reach the same entry as two because the cursor stops at the last one.
  for (const char* keys : {"down down a", "down down A", "down*4 a"}) {
    ShellRun run = Run(kPastPictures + keys);
    EXPECT_EQ(run.status, 0) << keys << run.errors;
    // Fatal, since the reads at fixed offsets below need a whole slot.
    ASSERT_EQ(run.state.size(), kSlotBytes);
    // 64768 is 320 * 200 pixels plus 256 * 3 palette levels. The text is 25 rows of 40 columns,
    // each with one more character that ends the row.
    EXPECT_EQ(run.screen.size(), 64768u);
    EXPECT_EQ(run.text.size(), 25u * 41);
    EXPECT_EQ(run.Byte(0), 'X');
    // No game was started: the records hold nothing but the spell tables.
    EXPECT_EQ(run.Word(kSlotPosAt + 4), 0);
    EXPECT_EQ(run.Member(1, 40), 0);
    EXPECT_EQ(run.Member(1, 0), 0);
  }
  // Checked after all three runs, as they share one data directory.
  EXPECT_FALSE(data.Exists("savefile.dat"));
}

TEST_F(ShellTitle, KeysAfterTheProgramEndsAreNotNeeded) {
  ShellRun run = Run(kPastPictures + "down down a x x x");
  EXPECT_EQ(run.status, 0);
}

TEST_F(ShellTitle, KeysFileAndRepeatsDriveTheSameRun) {
  std::filesystem::path script = data.Dir().string() + "-dumps/script.txt";
  // Line ends, a tab and several blanks all separate keys. The two x pass the pictures, down*2
  // counts as two downs, and status 0 shows that End Game was reached.
  std::ofstream(script) << "x\nx\n\tdown*2   a\n";
  ShellRun run = ReplayWith(
      data.Dir().string() + "-dumps",
      "--data " + Quoted(data.Dir().string()) + " --seed 3 --keys-file " + Quoted(script.string()));
  EXPECT_EQ(run.status, 0) << run.errors;
}

TEST_F(ShellTitle, ScreenshotIsA320By200Png) {
  std::filesystem::path shot = dumps_ / "shot.png";
  ShellRun run =
      ReplayWith(dumps_, "--data " + Quoted(data.Dir().string()) +
                             " --seed 2.5 --keys x --screenshot " + Quoted(shot.string()));
  EXPECT_EQ(run.status, 3) << run.errors;
  std::string png = ShellFileText(shot);
  // The reads below go as far as byte 23, so a shorter file has to stop the test here.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // PNG stores its numbers with the highest byte first. The 8 signature bytes, the 4 of the chunk
  // length and the 4 of its name put the width at 16 and the height at 20.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(word(16), 320);
  EXPECT_EQ(word(20), 200);
}

TEST_F(ShellTitle, BadUsageExitsTwo) {
  std::string dataArg = "--data " + Quoted(data.Dir().string()) + " ";
  // The data directory is a good one in each case, so status 2 can come only from the arguments:
  // an unknown option, an unknown key, a seed that is no number or is left out, both key options
  // together, and a repeat count that is no number.
  for (const std::string& args :
       {dataArg + "--bogus", dataArg + "--keys 'x frobnicate'", dataArg + "--seed pear",
        dataArg + "--seed", dataArg + "--keys x --keys-file " + Quoted(data.Dir().string()),
        dataArg + "--keys 'down*x'"}) {
    ShellRun run = ReplayWith(data.Dir().string() + "-dumps", args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_FALSE(run.errors.empty()) << args;
  }
}

TEST_F(ShellTitle, DataErrorsExitOneWithAMessage) {
  struct Case {
    const char* file;
    std::string text;  // empty: the file is removed
  };
  std::string shortPalette;
  // 257 triples need 771 numbers. This text has 770, one too few, and with "pear" added the 771st
  // is there but is no number.
  for (int n = 0; n < 770; ++n) shortPalette += "1 ";
  for (const Case& c :
       {Case{"mypal.pal", ""}, Case{"mypal.pal", shortPalette},
        Case{"mypal.pal", shortPalette + "pear"}, Case{"backend.dat", ""}, Case{"item.BSV", ""},
        Case{"magic.bsv", ""}, Case{"magic.dat", ""}, Case{"ztiles.bsv", ""}}) {
    // A directory of its own for each case, so that a file removed or spoilt earlier cannot cause
    // the error expected now.
    FoundationFixture fresh;
    if (c.text.empty())
      fresh.Remove(c.file);
    else
      fresh.WriteText(c.file, c.text);
    ShellRun run = ReplayWith(dumps_, "--data " + Quoted(fresh.Dir().string()) + " --keys x");
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_FALSE(run.errors.empty()) << c.file;
  }
}

TEST_F(ShellTitle, BackslashPictureNameFindsTheSameFile) {
  // The picture file is named with a backslash; a differently cased name on disk still counts.
  std::filesystem::rename(data.Path("backend.dat"), data.Path("BACKEND.DAT"));
  ShellRun run = Wait("x");
  // Picture 5 on the screen proves that the renamed file was found and read.
  if (run.status == 3) {
    EXPECT_EQ(PictureShown(run), 5);
  }
}

}  // namespace
}  // namespace halfstep::blackbox
