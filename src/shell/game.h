// The Game context: every piece of state the game has, in one object that every operation
// takes by reference. Nothing in the game is a mutable global, so tests make as many games as
// they like.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "data/gamedata_dir.h"
#include "data/map_file.h"
#include "data/monster_records.h"
#include "data/picture_files.h"
#include "host/host.h"
#include "shell/records.h"
#include "ui/chance.h"
#include "ui/display.h"
#include "ui/image.h"

namespace halfstep {

inline constexpr int kMapColumns = MapRecord::kColumns;  // 0..17 on screen, 18 stored only
inline constexpr int kMapRows = MapRecord::kRows;        // 0..10 on screen, 11 stored only
inline constexpr int kTileImageCount = kTileImages;
inline constexpr int kTileImageSlot = static_cast<int>(kTileSlot);
inline constexpr int kTileTableSize = kTileImageCount * kTileImageSlot;  // 23,680 bytes

// The tile numbers of the current area, column index first.
struct MapScreen {
  std::array<std::array<std::int16_t, kMapRows>, kMapColumns> cells{};

  std::int16_t& operator()(int col, int row) { return cells[col][row]; }
  std::int16_t operator()(int col, int row) const { return cells[col][row]; }
};

class Game {
 public:
  // The gamedata folder also holds the save file.
  Game(Host& host, const std::filesystem::path& dataDir)
      : Game(host, GamedataDir(dataDir), dataDir) {}
  // Gamedata from a folder or from memory, and the folder of the save file.
  Game(Host& host, GamedataDir gamedata, std::filesystem::path saveFolder)
      : display(host), data(std::move(gamedata)), saveDir(std::move(saveFolder)) {}

  Display display;
  Chance chance;
  GamedataDir data;
  std::filesystem::path saveDir;  // where savefile.dat lives

  // The lasting state: what a save slot holds.
  std::array<PartyMember, 4> party{};  // members 1..3 play; record 0 is kept and saved
  StateBlock state{};
  PositionBlock pos{};
  std::int16_t BattleOutcome = 0;
  std::int16_t BattleActor = 0;  // the combatant whose turn it is: 1..3 members, 4..6 monsters

  // Tables loaded at start-up, never changed afterwards.
  std::array<ItemDef, kItemCount> items{};
  std::array<SpellDef, kSpellCount> spells{};
  std::array<std::uint8_t, kTileTableSize> tileImages{};

  // The current area and the saved patches under the walker and the ridable objects.
  MapScreen map{};
  Image walkerBackground;
  Image rideABackground;
  Image rideBBackground;

  // The battle: the monsters of slots 1..3 (each slot keeps its own copy of its record, which
  // stays there between battles), their monster numbers (0 for an empty slot), how many slots
  // are filled, and the order of the six combatants' turns.
  std::array<MonsterRecord, 4> MonsterSlots{};
  std::array<std::int16_t, 4> SlotMonsterNumber{};
  std::int16_t MonsterCount = 0;
  std::array<std::int16_t, 6> TurnOrder{};
  // Records, pictures and backgrounds of the battle files once read, by file and number: the
  // files never change while the game runs, and a play-through fights thousands of battles.
  std::map<std::pair<int, long>, std::vector<std::uint8_t>> battleFilePieces;

  // The stock of the store now open.
  std::array<std::int16_t, 8> StockItem{};  // entries 1..7
};

}  // namespace halfstep
