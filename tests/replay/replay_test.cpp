// halfstep-replay as a program: its options, exit statuses and dumps, run on a fixture
// directory exactly as a person or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/foundation_fixture.h"

namespace halfstep {
namespace {

// Runs halfstep-replay through the shell against the fixture's files and checks its exit status,
// its stderr and the dumps it writes. A test builds an argument string from Data() and Out(),
// passes it to Replay(), and reads the named files back with ReadText, ReadBytes and Word. The
// tests expect status 0 when the game ends itself, 1 for a data error, 2 for bad usage and 3 when
// the script runs out of keys.
struct Outcome {
  int status = -1;
  std::string errors;  // what it wrote on stderr
};

class ReplayTest : public ::testing::Test {
 protected:
  std::string Out(const std::string& name) const { return fixture.Path("out-" + name).string(); }

  // Runs halfstep-replay with `arguments` (already quoted for the shell).
  Outcome Replay(const std::string& arguments) const {
    std::string errors = Out("stderr");
    // Single quotes keep a path with spaces in one piece. Every run writes stderr to the same
    // file, so it has to be read back before the next call.
    std::string command = std::string("'") + HALFSTEP_BIN_DIR + "/halfstep-replay' " + arguments +
                          " >/dev/null 2>'" + errors + "'";
    int raw = std::system(command.c_str());
    Outcome outcome;
    // std::system returns a wait status, not the exit code, so the code has to be unpacked. The -1
    // for an abnormal end matches no status the tests expect.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.errors = ReadText(errors);
    return outcome;
  }

  // The trailing space lets callers append further options directly.
  std::string Data() const { return "--data '" + fixture.Dir().string() + "' --seed 1 "; }

  static std::string ReadText(const std::string& path) {
    // Binary mode leaves line ends and zero bytes as they are. A file that cannot be opened reads
    // as empty, so a missing dump shows up as a wrong size.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::string text = ReadText(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }
  static int Word(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Low byte first, then narrowed to 16 bits so that FF FF reads as -1. There is no bounds
    // check: assert the dump's size before calling this.
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
  }

  FoundationFixture fixture;
};

TEST_F(ReplayTest, EndGameExitsZeroAndWritesEveryDump) {
  // Two keys pass the title pictures, two downs go from Continue past New Game to End Game, and a
  // chooses it.
  Outcome outcome = Replay(Data() + "--keys 'x x down down a' --dump-state '" + Out("state") +
                           "' --dump-screen '" + Out("screen") + "' --dump-text '" + Out("text") +
                           "' --screenshot '" + Out("shot.png") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");

  auto state = ReadBytes(Out("state"));
  ASSERT_EQ(state.size(), 1900u);
  EXPECT_EQ(state[0], 'X');
  // Before any game only the learn tables read at start-up hold anything.
  EXPECT_EQ(Word(state, 599 + 48 + 2), 3);  // member 1, slot 1's level
  EXPECT_EQ(Word(state, 799 + 70), 7);      // member 3, slot 0's spell
  EXPECT_TRUE(std::all_of(state.begin() + 1, state.begin() + 599, [](auto b) { return b == 0; }));

  auto screen = ReadBytes(Out("screen"));
  // 320 x 200 pixels make 64000 bytes, followed by 256 palette entries of three bytes each.
  ASSERT_EQ(screen.size(), 64768u);
  EXPECT_EQ(screen[52 * 320 + 51], 143);  // the title menu's outer ring
  std::vector<std::uint8_t> entry0(screen.begin() + 64000, screen.begin() + 64003);
  EXPECT_EQ(entry0, (std::vector<std::uint8_t>{7, 8, 9}));
  auto triple = FixturePaletteTriple(255);
  EXPECT_EQ(screen[64000 + 765], triple[0]);
  EXPECT_EQ(screen[64000 + 767], triple[2]);

  std::string text = ReadText(Out("text"));
  // 25 rows of 40 characters, each with a newline, so row r counted from 0 starts at r * 41.
  ASSERT_EQ(text.size(), 25u * 41);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(text[r * 41 + 40], '\n') << r;
  EXPECT_EQ(text.substr(10 * 41 + 14, 12), "    Continue");
  EXPECT_EQ(text.substr(12 * 41 + 14, 12), "*   End Game");

  auto png = ReadBytes(Out("shot.png"));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  // In a PNG the width is at byte 16 and the height at byte 20, high byte first: 00 00 01 40 is
  // 256 + 64 = 320.
  EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 320);
  EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23], 200);
}

TEST_F(ReplayTest, AScriptUsedUpExitsThreeAndStillWritesTheDumps) {
  // The one key passes the first title picture, and the script runs out at the second.
  Outcome outcome = Replay(Data() + "--keys 'x' --dump-text '" + Out("text") + "' --dump-state '" +
                           Out("state") + "'");
  ASSERT_EQ(outcome.status, 3) << outcome.errors;
  std::string text = ReadText(Out("text"));
  ASSERT_EQ(text.size(), 25u * 41);
  EXPECT_EQ(text.substr(21 * 41, 27), " Press any key to continue ");
  EXPECT_EQ(text.substr(0, 40), std::string(40, '~'));  // the picture, no text
  EXPECT_EQ(ReadBytes(Out("state")).size(), 1900u);

  EXPECT_EQ(Replay(Data()).status, 3);  // no script at all: the first key it asks for
}

TEST_F(ReplayTest, TheStateDumpOfANewGameHoldsTheRecordsAtTheirSlotOffsets) {
  Outcome outcome = Replay(Data() + "--keys 'x x down a esc' --dump-state '" + Out("state") + "'");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  auto state = ReadBytes(Out("state"));
  ASSERT_EQ(state.size(), 1900u);
  EXPECT_EQ(Word(state, 1 + 50), 113);  // TitleColour
  // 350 as a 32-bit float is 0x43AF0000, stored low byte first.
  EXPECT_EQ(std::vector<std::uint8_t>(state.begin() + 423, state.begin() + 427),
            (std::vector<std::uint8_t>{0x00, 0x00, 0xAF, 0x43}));  // Gold 350
  EXPECT_EQ(Word(state, 459 + 4), 134);                            // Area
  EXPECT_EQ(Word(state, 459 + 12), 26);                            // X
  // Records start 100 bytes apart, at 499, 599, 699 and 799, but fill only 96 bytes. This one is
  // member 0's.
  EXPECT_TRUE(std::all_of(state.begin() + 499, state.begin() + 595, [](auto b) { return b == 0; }));
  EXPECT_EQ(std::string(state.begin() + 599, state.begin() + 609), "Memnoch   ");
  EXPECT_EQ(std::string(state.begin() + 699, state.begin() + 709), "Nikita    ");
  EXPECT_EQ(std::string(state.begin() + 799, state.begin() + 809), "Keili     ");
  EXPECT_EQ(Word(state, 699 + 40), 1);   // Level
  EXPECT_EQ(Word(state, 799 + 68), 52);  // the trainer's slot
  EXPECT_TRUE(std::all_of(state.begin() + 895, state.end(), [](auto b) { return b == 0; }));
}

TEST_F(ReplayTest, TheSeedDecidesTheRun) {
  auto run = [&](const std::string& seed, const std::string& name) {
    std::string args = "--data '" + fixture.Dir().string() + "' --seed " + seed +
                       " --keys 'x x down a' --dump-state '" + Out(name) + "'";
    // Without an esc the game is still waiting for a key on the map, hence status 3; the dump is
    // written all the same.
    EXPECT_EQ(Replay(args).status, 3);
    return ReadBytes(Out(name));
  };
  auto first = run("42", "a");
  EXPECT_EQ(run("42", "b"), first);
  EXPECT_NE(run("43", "c"), first);
  // Seeds may be negative and use an exponent: this one is -1500.
  EXPECT_NE(run("-1.5e3", "d"), first);
}

TEST_F(ReplayTest, KeysComeFromAFileWithRepeatsAndIdlePolls) {
  // Spaces, tabs, blank lines and carriage returns all separate keys. The temporary stream closes
  // at the end of this statement, so the file is complete before the program reads it.
  std::ofstream(Out("keys")) << "x\n idle*3\tx\n\ndown*2\r\n a\n";
  Outcome outcome = Replay(Data() + "--keys-file '" + Out("keys") + "'");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(Replay(Data() + "--keys 'x x down*2 A'").status, 0);  // letters keep their case
  // A count of 0 is valid and presses nothing.
  EXPECT_EQ(Replay(Data() + "--keys 'x x down*0 down*2 a'").status, 0);
}

TEST_F(ReplayTest, TheSaveFileGoesIntoTheDataDirectory) {
  // Opening Continue's slot summary is enough to create the file; s then leaves it without
  // loading.
  EXPECT_EQ(Replay(Data() + "--keys 'x x a s'").status, 3);
  EXPECT_TRUE(fixture.Exists("savefile.dat"));
}

TEST_F(ReplayTest, ADataErrorExitsOneNamingTheFile) {
  fixture.Remove("magic.dat");
  Outcome outcome = Replay(Data() + "--keys 'x x'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors.find("gamedata/magic.dat"), std::string::npos) << outcome.errors;

  // Spelled out without Data(), which would name the fixture directory as well.
  outcome = Replay("--data '" + fixture.Path("nowhere").string() + "' --keys 'x'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors.find("gamedata/mypal.pal"), std::string::npos) << outcome.errors;
}

TEST_F(ReplayTest, BadUsageExitsTwo) {
  // The key file has to exist, so that the case giving both --keys and --keys-file can fail only
  // because they are combined.
  std::ofstream(Out("keys")) << "x";
  for (const std::string& arguments : std::vector<std::string>{
           "--frobnicate",
           "extra",
           "--seed",
           "--seed twelve",
           "--seed 12abc",
           "--data",
           "--keys 'x jump'",
           "--keys 'x*'",
           "--keys 'x*-1'",
           "--keys 'x*many'",
           "--keys 'x' --keys-file '" + Out("keys") + "'",
           "--keys-file '" + Out("no-such-file") + "'",
       }) {
    Outcome outcome = Replay(Data() + arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_NE(outcome.errors.find("usage"), std::string::npos)
        << arguments << ": " << outcome.errors;
  }
}

}  // namespace
}  // namespace halfstep
