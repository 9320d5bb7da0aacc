// A gamedata set decoded for checking and drawing: every table the game reads, with the
// problems found while reading them. A file that cannot be read at all leaves its part empty.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/lookup_records.h"
#include "data/map_file.h"
#include "data/monster_records.h"
#include "data/store_records.h"
#include "file_set.h"
#include "shell/records.h"

namespace halfstep {

// One broken invariant: the file it lies in, and where it lies as far as that is known.
struct Violation {
  std::string file;
  int record = 0;     // record number, 0 when not about one record
  int area = 0;       // area number, 0 when not about one area
  std::string where;  // "cell (3, 4)", "position (-1, 7)", or empty
  std::string message;

  std::string Text() const;
};

// Violations in a stable order, each once.
class Violations {
 public:
  void Add(Violation v);
  void Add(std::string file, std::string message) {
    Add(Violation{std::move(file), 0, 0, "", std::move(message)});
  }
  const std::vector<Violation>& All() const { return list_; }
  std::size_t Count() const { return list_.size(); }

 private:
  std::vector<Violation> list_;
  std::set<std::string> seen_;
};

struct GameView {
  std::optional<std::vector<double>> palette, learn, chests;  // the numbers of each list
  std::optional<std::vector<ItemDef>> items;                  // all 76 (a short payload reads 0)
  std::optional<std::size_t> itemPayload;                     // its length in bytes
  std::optional<std::vector<SpellDef>> spells;
  std::optional<Bytes> tiles;                  // the tile payload
  std::optional<std::vector<MapRecord>> maps;  // area n is maps[n - 1]
  std::optional<std::vector<TownRecord>> town;
  std::optional<std::vector<TalkRecord>> talk;
  std::optional<std::vector<ChestBoxRecord>> boxes;
  std::optional<std::vector<StoreGreeting>> greetings;
  std::optional<std::vector<StoreStock>> stocks;
  std::optional<std::vector<MonsterRecord>> monsters;
  std::optional<std::vector<EncounterRecord>> encounters;
  std::size_t descriptionRecords = 0;  // whole records of item.dsc
  std::size_t textRecords = 0;         // whole records of text.dat
  std::optional<Bytes> portraits, monsterPictures, backgrounds, pictures;

  int AreaCount() const { return maps ? static_cast<int>(maps->size()) : 0; }
  bool HasArea(int area) const { return area >= 1 && area <= AreaCount(); }
  const MapRecord& Map(int area) const { return (*maps)[static_cast<std::size_t>(area - 1)]; }
  int ChestItem(int chest) const;  // 0 when the list lacks it
};

// Reads every file; missing and malformed ones are reported.
GameView ReadGameView(const FileSet& gamedata, Violations& violations);

}  // namespace halfstep
