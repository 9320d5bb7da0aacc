// A small but complete gamedata directory written in code, for the tests of start-up, the title,
// new games and the save slots: palette, item, spell, learn and chest tables, item
// descriptions, tile images, plain maps up to the starting town and a picture file whose
// pixels tell which picture is on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "shell/game.h"

namespace halfstep {

inline constexpr int kFixtureAreas = 134;      // every map record up to the starting town
inline constexpr int kFixtureGroundTile = 25;  // walkable, and nothing happens on it
inline constexpr int kFixturePictures = 13;
inline constexpr std::size_t kFixturePictureStride = 53400;
inline constexpr std::size_t kFixturePictureBytes = 53120;
inline constexpr std::uint8_t kPictureGapByte = 0xFF;  // the unread bytes after each picture

// Pixel k of picture n: never 0, never the gap byte, and different for every picture.
std::uint8_t FixturePicturePixel(int picture, std::size_t k);
// The palette's triples 0 to 255; the file's 257th triple is kFixtureLastTriple.
std::array<int, 3> FixturePaletteTriple(int entry);
inline constexpr std::array<int, 3> kFixtureLastTriple{7, 8, 9};
// The chest table holds item k + kFixtureChestBase in chest k.
inline constexpr int kFixtureChestBase = 40;
// Slot 0's level in the learn table, which the game must ignore.
inline constexpr int kFixtureSlot0Level = 9;

// The tables the fixture writes, for tests that change one entry.
std::vector<ItemDef> FixtureItems();
std::vector<SpellDef> FixtureSpells();
std::vector<std::uint8_t> ItemTableFile(const std::vector<ItemDef>& items);
std::vector<std::uint8_t> SpellTableFile(const std::vector<SpellDef>& spells);
std::string FixtureLearnTable();
std::vector<std::uint8_t> FixtureMapFile(int areas);
std::vector<std::uint8_t> FixturePictureFile(int pictures);

class FoundationFixture {
 public:
  FoundationFixture();  // writes every file into a fresh scratch directory
  ~FoundationFixture();
  FoundationFixture(const FoundationFixture&) = delete;
  FoundationFixture& operator=(const FoundationFixture&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  // A file of the directory by its plain name ("savefile.dat").
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  void WriteText(const std::string& name, const std::string& text) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

// The whole program from start-up on the headless host with a key script, run until it ends
// or asks for a key the script no longer has. A DataError goes on to the caller.
struct FoundationRun {
  FoundationRun(const std::filesystem::path& dir, const std::string& script);

  HeadlessHost host;  // declared first: the game holds on to it
  Game game;
  bool programEnded = false;  // false: the script was used up

  std::string Text() const;
  // Row r (1..25) of the text dump, without its line feed.
  std::string Row(int r) const;
};

std::unique_ptr<FoundationRun> RunGame(const std::filesystem::path& dir, const std::string& script,
                                       double seed = 1.0);

// A game on the headless host with the fixture's tables loaded and a cleared screen, for tests
// that call one operation directly.
struct TableSession {
  TableSession(const std::filesystem::path& dir, const std::string& script);

  HeadlessHost host;
  Game game;
};

}  // namespace halfstep
