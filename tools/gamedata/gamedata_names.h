// The files of a gamedata directory, by their names inside it.
#pragma once

#include <array>
#include <string_view>

namespace halfstep {

// FindFile tries the exact spelling first, so a name written here in the case the set uses is
// found without its scan. ReadGameView also puts these names into its violations, so a change here
// changes the reported text.
inline constexpr std::string_view kPalName = "mypal.pal";
inline constexpr std::string_view kItemName = "item.BSV";
inline constexpr std::string_view kSpellName = "magic.bsv";
inline constexpr std::string_view kLearnName = "magic.dat";
inline constexpr std::string_view kChestItemName = "tdata.dat";
inline constexpr std::string_view kDescriptionName = "item.dsc";
inline constexpr std::string_view kPortraitName = "sprites.dat";
inline constexpr std::string_view kTileName = "ztiles.bsv";
inline constexpr std::string_view kMapName = "zmap.map";
inline constexpr std::string_view kTownName = "townchek.dat";
inline constexpr std::string_view kTalkName = "talk.dat";
inline constexpr std::string_view kTextName = "text.dat";
inline constexpr std::string_view kChestBoxName = "tbox.dat";
inline constexpr std::string_view kGreetingName = "storeyap.dat";
inline constexpr std::string_view kStockName = "storemod.dat";
inline constexpr std::string_view kMonsterName = "monsters.tat";
inline constexpr std::string_view kEncounterName = "encountr.mon";
inline constexpr std::string_view kMonsterPictureName = "monster.dat";
inline constexpr std::string_view kBackgroundName = "back.dat";
inline constexpr std::string_view kPictureName = "backend.dat";

// The size is written by hand: one name too many does not compile, and a size above the number of
// names fills the rest with empty views.
inline constexpr std::array<std::string_view, 20> kGamedataFiles{
    kPalName,         kItemName,      kSpellName,          kLearnName,      kChestItemName,
    kDescriptionName, kPortraitName,  kTileName,           kMapName,        kTownName,
    kTalkName,        kTextName,      kChestBoxName,       kGreetingName,   kStockName,
    kMonsterName,     kEncounterName, kMonsterPictureName, kBackgroundName, kPictureName};

// The number-list files: only their numbers matter, not how they are written.
inline constexpr std::array<std::string_view, 6> kNumberListFiles{
    kPalName, kLearnName, kChestItemName, kTownName, kTalkName, kChestBoxName};

inline bool IsNumberListFile(std::string_view name) {
  for (auto n : kNumberListFiles) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace halfstep
