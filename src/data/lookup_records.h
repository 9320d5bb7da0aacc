// The look-up files: town links and doors (townchek.dat), people (talk.dat) and chests
// (tbox.dat). Each is a number list of fixed-size records, searched from the start for the
// first record whose area matches and whose rectangle holds the walker.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halfstep {

class GamedataDir;

inline constexpr const char* kTownFile = "gamedata/townchek.dat";
inline constexpr const char* kTalkFile = "gamedata/talk.dat";
inline constexpr const char* kChestBoxFile = "gamedata/tbox.dat";

// The rectangle part every look-up record starts with.
struct LookupArea {
  std::int16_t Area = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  bool Holds(int area, int x, int y) const {
    return Area == area && X1 <= x && x <= X2 && Y1 <= y && y <= Y2;
  }
};

// A town record: a transition (V1 destination area, V2 / V3 destination X / Y, 80 and above
// keeps the coordinate) or a door (V2 store number, V3 shopkeeper portrait, 0 = inn).
struct TownRecord {
  static constexpr int kNumbers = 8;
  LookupArea where;
  std::int16_t V1 = 0, V2 = 0, V3 = 0;
};

struct TalkRecord {
  static constexpr int kNumbers = 7;
  LookupArea where;
  std::int16_t Start = 0, Count = 0;
};

struct ChestBoxRecord {
  static constexpr int kNumbers = 6;
  LookupArea where;
  double Chest = 0;  // read as a real, rounded where it is used
};

// Every whole record of a look-up file, in file order (a trailing partial record is left out).
std::vector<TownRecord> ReadTownRecords(const GamedataDir& data);
std::vector<TalkRecord> ReadTalkRecords(const GamedataDir& data);
std::vector<ChestBoxRecord> ReadChestBoxRecords(const GamedataDir& data);

// Checked once when the game starts: each look-up file that is there holds numbers only, and
// they fill whole records. A DataError names the file and how many whole records it holds. An
// empty file is whole: a world may have no doors, people or chests to look up.
void CheckLookupFiles(const GamedataDir& data);

// The first record that matches, or nothing when the file holds none: the game's files are
// meant to cover every position they are searched for, and a search that finds nothing must
// end rather than read past the file. An empty file covers no position.
std::optional<TownRecord> FindTownRecord(const GamedataDir& data, int area, int x, int y);
std::optional<TalkRecord> FindTalkRecord(const GamedataDir& data, int area, int x, int y);
std::optional<ChestBoxRecord> FindChestBoxRecord(const GamedataDir& data, int area, int x, int y);

// Records parsed from a number list's text (for tools and tests).
std::vector<TownRecord> ParseTownRecords(const std::string& label, const std::string& text);
std::vector<TalkRecord> ParseTalkRecords(const std::string& label, const std::string& text);
std::vector<ChestBoxRecord> ParseChestBoxRecords(const std::string& label, const std::string& text);

}  // namespace halfstep
