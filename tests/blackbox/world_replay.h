// Drives the whole program through halfstep-replay on a small gamedata directory of its own and
// reads back the three dumps, for scenario tests of walking, drawing and changing areas.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace halfstep::blackbox {

// Title: two keys for the two pictures, then the menu.
inline const std::string kNewGame = "x x down a ";
inline const std::string kContinueSlot1 = "x x a a ";

// Offsets in the 1900-byte slot image.
inline constexpr std::size_t kStateAt = 1;
inline constexpr std::size_t kPosAt = 459;
inline constexpr std::size_t kCountdownAt = kStateAt + 450;
inline constexpr std::size_t kStoryFlagAt = kStateAt + 426;
enum PosField : std::size_t {
  kDrawnX = 0,
  kDrawnY = 2,
  kArea = 4,
  kLastTile = 6,
  kLook = 8,
  kAnimFrame = 10,
  kX = 12,
  kY = 14,
  kFacing = 16,
  kRideAArea = 18,
  kRideAX = 20,
  kRideAY = 22,
  kRideBArea = 24,
  kRideBX = 26,
  kRideBY = 28,
};

struct Dumps {
  int status = -1;
  std::string errors;
  std::vector<std::uint8_t> state, screen;
  std::string text;

  int Word(std::size_t at) const {
    return static_cast<std::int16_t>(state.at(at) | (state.at(at + 1) << 8));
  }
  int Pos(PosField f) const { return Word(kPosAt + f); }
  int Countdown() const { return Word(kCountdownAt); }
  int Flag(int k) const { return Word(kStoryFlagAt + 2 * static_cast<std::size_t>(k)); }
  int Pixel(int x, int y) const { return screen.at(static_cast<std::size_t>(y) * 320 + x); }
};

// A saved game in slot 1 whose position block a test fills in; everything else is zero.
class SaveImage {
 public:
  SaveImage(int area, int x, int y) : bytes_(1900, 0) {
    bytes_[0] = 'X';
    Pos(kArea, area).Pos(kX, x).Pos(kDrawnX, x).Pos(kY, y).Pos(kDrawnY, y).Pos(kLook, 29);
    for (std::size_t member : {599u, 699u, 799u}) Put(member + 40, 1);  // Level 1: a real party
  }
  SaveImage& Pos(PosField f, int value) { return Put(kPosAt + f, value); }
  // A 16-bit field (or the low half of a long) at `offset` of member m's record.
  SaveImage& Member(int m, std::size_t offset, int value) {
    return Put(499 + 100 * static_cast<std::size_t>(m) + offset, value);
  }
  SaveImage& Flag(int k, int value) {
    return Put(kStoryFlagAt + 2 * static_cast<std::size_t>(k), value);
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  SaveImage& Put(std::size_t at, int value) {
    bytes_[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    return *this;
  }
  std::vector<std::uint8_t> bytes_;
};

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs halfstep-replay on the gamedata in `dir` with seed 1 and `keys`, and reads every dump.
inline Dumps ReplayIn(const std::filesystem::path& dir, const std::string& keys) {
  auto out = [&](const char* name) { return (dir / name).string(); };
  std::string command = std::string("'") + HALFSTEP_BIN_DIR + "/halfstep-replay' --data '" +
                        dir.string() + "' --seed 1 --keys '" + keys + "' --dump-state '" +
                        out("o-state") + "' --dump-screen '" + out("o-screen") + "' --dump-text '" +
                        out("o-text") + "' >/dev/null 2>'" + out("o-err") + "'";
  int raw = std::system(command.c_str());
  Dumps d;
  d.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  d.errors = ReadFileText(out("o-err"));
  std::string state = ReadFileText(out("o-state"));
  std::string screen = ReadFileText(out("o-screen"));
  d.state.assign(state.begin(), state.end());
  d.screen.assign(screen.begin(), screen.end());
  d.text = ReadFileText(out("o-text"));
  return d;
}

// Writes the gamedata of `world`, runs halfstep-replay with seed 1 and `keys`, and reads every
// dump.
inline Dumps Replay(WorldFixture& world, const std::string& keys) {
  world.Start();  // writes every file of the directory
  return ReplayIn(world.Dir(), keys);
}

// A run whose script is used up while the game walks: the dumps must be whole. A run that
// fails this comes back with status -1, so callers can skip reading it.
inline Dumps WalkIn(WorldFixture& world, const std::string& keys) {
  Dumps d = Replay(world, keys);
  EXPECT_EQ(d.status, 3) << keys << "\n" << d.errors;
  EXPECT_EQ(d.state.size(), 1900u);
  EXPECT_EQ(d.screen.size(), 64768u);
  EXPECT_EQ(d.text.size(), 25u * 41);
  if (d.status != 3 || d.state.size() != 1900u || d.screen.size() != 64768u) d.status = -1;
  return d;
}

class WorldReplay : public ::testing::Test {
 protected:
  WorldReplay() { world.AddStartupFiles(); }

  void Save(const SaveImage& save) { world.SetFile("savefile.dat", save.Bytes()); }
  Dumps Run(const std::string& keys) { return Replay(world, keys); }
  Dumps Walk(const std::string& keys) { return WalkIn(world, keys); }

  WorldFixture world;
};

// The pixel of a half-tile position: 8.5 per step, ties to the even pixel.
inline int PixelOfStep(int v) { return static_cast<int>(std::nearbyint(8.5 * v)); }

// The walker figure of image k covers pixels 5 to 11 of its patch in colour k.
inline int FigureAt(const Dumps& d, int pixelX, int pixelY) {
  return d.Pixel(pixelX + kFigureFirst + 1, pixelY + kFigureFirst + 1);
}

}  // namespace halfstep::blackbox
