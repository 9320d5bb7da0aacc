/*
 * Turns monster and encounter records into the bytes of four data files and puts them into a
 * WorldFixture. AddBattleFiles is the way in: the length of the monster list sizes both the record
 * file and the picture file, so record n and picture n stay paired. Pixel colours come from
 * MonsterColour and BackgroundColour, which tests can call too when checking what was drawn.
 */
#include "support/battle_data.h"

#include <algorithm>

namespace halfstep {

namespace {

constexpr int kLastEncounterRecord = 345;
constexpr int kUnshownColour = 255;

std::vector<std::uint8_t> MonsterFile(const std::vector<MonsterRecord>& monsters) {
  std::vector<std::uint8_t> bytes(monsters.size() * MonsterRecord::kSize);
  for (std::size_t n = 0; n < monsters.size(); ++n) {
    monsters[n].Encode(std::span<std::uint8_t, MonsterRecord::kSize>(
        bytes.data() + n * MonsterRecord::kSize, MonsterRecord::kSize));
  }
  return bytes;
}

std::vector<std::uint8_t> EncounterFile(const std::map<int, EncounterRecord>& given) {
  // The file grows past 345 only when a higher record is given: with record 400 alone in the map,
  // 400 records are written and 399 of them are the default.
  int last = std::max(kLastEncounterRecord, given.empty() ? 0 : given.rbegin()->first);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(last) * EncounterRecord::kSize);
  for (int record = 1; record <= last; ++record) {
    auto found = given.find(record);
    EncounterRecord e = found == given.end() ? BattleData::Always(1, 0) : found->second;
    // Record numbers count from 1, so record 1 sits at offset 0; a key below 1 in the map is never
    // written.
    e.Encode(std::span<std::uint8_t, EncounterRecord::kSize>(
        bytes.data() + static_cast<std::size_t>(record - 1) * EncounterRecord::kSize,
        EncounterRecord::kSize));
  }
  return bytes;
}

std::vector<std::uint8_t> PictureFile(std::size_t count) {
  std::vector<std::uint8_t> bytes(count * kMonsterPictureSize, 0);
  for (std::size_t n = 0; n < count; ++n) {
    for (int row = 0; row < kMonsterPictureHeight; ++row) {
      for (int column = kClearColumns; column < kMonsterPictureWidth; ++column) {
        // The cast to a byte keeps colours distinct and nonzero up to monster 195 (60 + 195 =
        // 255); monster 196 would wrap to 0, the value of the clear columns.
        bytes[n * kMonsterPictureSize + row * kMonsterPictureWidth + column] =
            static_cast<std::uint8_t>(MonsterColour(static_cast<int>(n)));
      }
    }
  }
  return bytes;
}

std::vector<std::uint8_t> BackgroundFile() {
  // The whole file starts in the unshown colour and the loop overwrites only the shown rows, so a
  // wrongly drawn row shows up as 255.
  std::vector<std::uint8_t> bytes(kBackgroundCount * kBackgroundSize, kUnshownColour);
  for (int b = 0; b < kBackgroundCount; ++b) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(b * kBackgroundSize),
                kBackgroundShownRows * kBackgroundWidth,
                static_cast<std::uint8_t>(BackgroundColour(b)));
  }
  return bytes;
}

}  // namespace

int MonsterColour(int monster) { return 60 + monster; }

int BackgroundColour(int background) { return 160 + background; }

MonsterRecord PlainMonster(const std::string& name, int hp) {
  MonsterRecord m;
  m.Name.Set(name);
  m.HP = m.MaxHP = static_cast<std::int16_t>(hp);
  return m;
}

EncounterRecord BattleData::Always(int count, int monster) {
  EncounterRecord e;
  e.MonsterNumber[0] = static_cast<std::int16_t>(monster);
  e.MonsterChance[0] = 100;
  // Count rolls run 1..100: below 101 always gives one, below 1 never, and a span of 100 from
  // 0 always gives two.
  e.OneBelow = count == 1 ? 101 : 0;
  // For a count of 3 both fields are 0, so the roll gives neither one nor two and three is left.
  e.TwoSpan = count == 2 ? 100 : 0;
  return e;
}

void AddBattleFiles(WorldFixture& world, const BattleData& data) {
  world.SetFile("monsters.tat", MonsterFile(data.monsters));
  world.SetFile("encountr.mon", EncounterFile(data.encounters));
  world.SetFile("monster.dat", PictureFile(data.monsters.size()));
  world.SetFile("back.dat", BackgroundFile());
}

}  // namespace halfstep
