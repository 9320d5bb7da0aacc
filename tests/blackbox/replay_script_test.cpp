// The replay program's key scripts and seeds, as someone scripting a run would give them.
#include "blackbox/shell_replay.h"

namespace halfstep::blackbox {
namespace {

using ReplayScript = ShellReplay;

// Moves the title menu's cursor to End Game and picks it, so a run that gets this far exits with
// status 0.
constexpr const char* kEndGame = "down down a";

TEST_F(ReplayScript, ARepeatCountHasNoLimitOfItsOwn) {
  for (const std::string& keys :
       {kPastPictures + "idle*2000000 " + kEndGame,
        // Keys the run never reaches cost nothing, however many are asked for.
        kPastPictures + kEndGame + "*18446744073709551615"}) {
    ShellRun run = Run(keys);
    EXPECT_EQ(run.status, 0) << keys << "\n" << run.errors;
    EXPECT_EQ(run.state.size(), kSlotBytes) << keys;
  }
  // One more than the largest unsigned 64-bit number, which the loop above accepts, so the count
  // no longer fits and is refused as bad usage.
  EXPECT_EQ(Run(kPastPictures + "a*18446744073709551616").status, 2);
}

TEST_F(ReplayScript, AKeyFileThatCannotBeReadIsBadUsage) {
  // The first path is a directory: it exists but cannot be read as a file.
  for (const std::filesystem::path& file : {dumps_, dumps_ / "missing"}) {
    ShellRun run = ReplayWith(
        dumps_, "--data " + Quoted(data.Dir().string()) + " --keys-file " + Quoted(file.string()));
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_NE(run.errors.find("key file"), std::string::npos) << run.errors;
  }
}

TEST_F(ReplayScript, EqualSeedsGiveTheSameRunHoweverTheyAreWritten) {
  const std::string newGame = kPastPictures + "down a";
  for (const auto& spellings : {std::vector<std::string>{"0", "-0", "0.0"},
                                std::vector<std::string>{"7", "7.0", "+7", "7e0"}}) {
    std::vector<std::uint8_t> first;
    // The seed goes onto the command line as text, because Run takes a double and would lose the
    // spelling.
    for (const std::string& seed : spellings) {
      ShellRun run = ReplayWith(dumps_, "--data " + Quoted(data.Dir().string()) + " --seed " +
                                            seed + " --keys " + Quoted(newGame));
      // Stopping here keeps the dump of a failed run from becoming the reference for later
      // spellings.
      ASSERT_EQ(run.status, 3) << seed << "\n" << run.errors;
      if (first.empty()) first = run.state;
      EXPECT_EQ(run.state, first) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace halfstep::blackbox
