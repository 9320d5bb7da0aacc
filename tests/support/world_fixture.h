// Small gamedata built in code for the world's tests: maps of plain ground with the tiles a test
// places, town links, portraits and tile images whose pixels tell which image was drawn.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "shell/game.h"

namespace halfstep {

// Plain walkable ground with no meaning anywhere in the game.
inline constexpr int kGroundTile = 27;

// Every tile image (tiles 1 to 28, and images 78, 79) is one solid colour; each figure (the
// walker's images 29 to 52 and object A's image 28) is a 7 x 7 square of its own image number in
// the middle of a transparent patch, with the matching mask.
int TileColour(int tile);
inline constexpr int kFigureFirst = 5;  // the square covers pixels 5 to 11 of the patch
inline constexpr int kFigureLast = 11;
std::array<std::uint8_t, kTileTableSize> FixtureTileTable();

// One area's cells, column index first; plain ground until a test sets a cell.
struct AreaGrid {
  std::array<std::array<std::int16_t, kMapRows>, kMapColumns> cells;

  AreaGrid();
  AreaGrid& Set(int col, int row, int tile);
};

// A game running on the headless host; the host must outlive the game, so both live here.
struct WorldSession {
  WorldSession(const std::filesystem::path& dataDir, const std::string& keyScript);

  HeadlessHost host;
  Game game;
};

class WorldFixture {
 public:
  WorldFixture();
  ~WorldFixture();
  WorldFixture(const WorldFixture&) = delete;
  WorldFixture& operator=(const WorldFixture&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }

  // The map of area n; every area from 1 to the highest one asked for is written.
  AreaGrid& Area(int n);
  // A record of gamedata/townchek.dat.
  void AddLink(int area, int x1, int y1, int x2, int y2, int v1, int v2, int v3);
  // Portrait n of gamedata/sprites.dat: an image block, put at the start of its slot.
  void SetPortrait(int n, const std::vector<std::uint8_t>& block);
  // Any other file, written as is.
  void SetFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  void SetTextFile(const std::string& name, const std::string& text);
  // The files that start-up reads besides the tiles and maps (palette, pictures, item, spell,
  // learn and chest tables), all plain, so the whole program can run from its title.
  void AddStartupFiles();

  // Writes every file, then starts a game with the tile images loaded.
  std::unique_ptr<WorldSession> Start(const std::string& keyScript = "");

 private:
  void WriteAll() const;

  std::filesystem::path dir_;
  std::map<int, AreaGrid> areas_;
  std::string links_;
  std::map<int, std::vector<std::uint8_t>> portraits_;
  std::map<std::string, std::vector<std::uint8_t>> files_;
};

// Puts the walker at (x, y) of `area`, facing down in the first look, and draws the area.
void PlaceWalker(Game& g, int area, int x, int y);
// Runs `play`; its asking for a key after the script is used up ends it quietly.
void PlayUntilScriptEnds(Game& g, const std::function<void(Game&)>& play);
// The pixel colour at the middle of the patch of a walker or object at (x, y).
int PatchCentre(const Game& g, int x, int y);

}  // namespace halfstep
