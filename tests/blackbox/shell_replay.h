// Runs halfstep-replay on a small gamedata directory of the test's own and reads back its
// status, its error text and the three dumps, for scenario tests of the title, new games, the
// save slots, the display services and the menus.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/foundation_fixture.h"

namespace halfstep::blackbox {

// Offsets in the 1900-byte slot image and in the records it holds.
inline constexpr std::size_t kSlotBytes = 1900;
inline constexpr std::size_t kSlotStateAt = 1;
inline constexpr std::size_t kSlotPosAt = 459;
inline constexpr std::size_t kSlotMemberAt[4] = {499, 599, 699, 799};

inline std::string ShellFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ShellRun {
  int status = -1;
  std::string errors;
  std::vector<std::uint8_t> state, screen;
  std::string text;

  int Byte(std::size_t at) const { return state.at(at); }
  int Word(std::size_t at) const {
    return static_cast<std::int16_t>(state.at(at) | (state.at(at + 1) << 8));
  }
  std::int32_t Long(std::size_t at) const {
    return static_cast<std::int32_t>(state.at(at) | (state.at(at + 1) << 8) |
                                     (state.at(at + 2) << 16) |
                                     (static_cast<std::uint32_t>(state.at(at + 3)) << 24));
  }
  int Member(int m, std::size_t field) const { return Word(kSlotMemberAt[m] + field); }
  int Pixel(int x, int y) const { return screen.at(static_cast<std::size_t>(y) * 320 + x); }
  // Palette entry k's level c (0 red, 1 green, 2 blue).
  int Level(int k, int c) const { return screen.at(64000 + 3 * static_cast<std::size_t>(k) + c); }
  // Row r (1..25) of the text dump, without its line feed.
  std::string Row(int r) const { return text.substr(static_cast<std::size_t>(r - 1) * 41, 40); }
  // The colour of the set dots of text cell (r, c); 0 for an empty cell.
  int CellColour(int r, int c) const {
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        int p = Pixel(8 * (c - 1) + dx, 8 * (r - 1) + dy);
        if (p != 0) return p;
      }
    }
    return 0;
  }
};

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs the replay program with `arguments` as given (already quoted), dumping into `dir`.
inline ShellRun ReplayWith(const std::filesystem::path& dir, const std::string& arguments) {
  auto out = [&](const char* name) { return Quoted((dir / name).string()); };
  std::filesystem::remove(dir / "o-state");
  std::filesystem::remove(dir / "o-screen");
  std::filesystem::remove(dir / "o-text");
  std::string command = Quoted(std::string(HALFSTEP_BIN_DIR) + "/halfstep-replay") + " " +
                        arguments + " --dump-state " + out("o-state") + " --dump-screen " +
                        out("o-screen") + " --dump-text " + out("o-text") + " >/dev/null 2>" +
                        out("o-err");
  int raw = std::system(command.c_str());
  ShellRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ShellFileText(dir / "o-err");
  std::string state = ShellFileText(dir / "o-state");
  std::string screen = ShellFileText(dir / "o-screen");
  run.state.assign(state.begin(), state.end());
  run.screen.assign(screen.begin(), screen.end());
  run.text = ShellFileText(dir / "o-text");
  return run;
}

// The dumps go into a folder of their own beside the gamedata, so the gamedata holds only what
// the game writes there itself.
class ShellReplay : public ::testing::Test {
 protected:
  ShellReplay() : dumps_(data.Dir().string() + "-dumps") {
    std::filesystem::create_directories(dumps_);
  }
  ~ShellReplay() override {
    std::error_code ignored;
    std::filesystem::remove_all(dumps_, ignored);
  }

  ShellRun Run(const std::string& keys, double seed = 1) {
    return ReplayWith(dumps_, "--data " + Quoted(data.Dir().string()) + " --seed " +
                                  std::to_string(seed) + " --keys " + Quoted(keys));
  }
  // A run whose script is used up while the game waits for a key; the dumps must be whole.
  ShellRun Wait(const std::string& keys, double seed = 1) {
    ShellRun run = Run(keys, seed);
    EXPECT_EQ(run.status, 3) << keys << "\n" << run.errors;
    EXPECT_EQ(run.state.size(), kSlotBytes);
    EXPECT_EQ(run.screen.size(), 64768u);
    EXPECT_EQ(run.text.size(), 25u * 41);
    if (run.state.size() != kSlotBytes || run.screen.size() != 64768u ||
        run.text.size() != 25u * 41)
      run.status = -1;
    return run;
  }

  FoundationFixture data;
  std::filesystem::path dumps_;
};

// Title: one key for each picture, then the menu.
inline const std::string kPastPictures = "x x ";

}  // namespace halfstep::blackbox
