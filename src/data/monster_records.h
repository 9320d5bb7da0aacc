// The battle data files: monster records (monsters.tat), encounter records (encountr.mon), and
// the layouts of the monster pictures (monster.dat) and battle backgrounds (back.dat).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/bytes.h"

namespace halfstep {

inline constexpr const char* kMonsterFile = "gamedata/monsters.tat";
inline constexpr const char* kEncounterFile = "gamedata/encountr.mon";
inline constexpr const char* kMonsterPictureFile = "gamedata\\monster.dat";
inline constexpr const char* kBackgroundFile = "gamedata\\back.dat";

// Monster pictures: raw bytes, no header; picture n at n x 9000, 0 is transparent.
inline constexpr int kMonsterPictureWidth = 90;
inline constexpr int kMonsterPictureHeight = 100;
inline constexpr std::size_t kMonsterPictureSize = 9000;

// Battle backgrounds: raw bytes, no header; background b at b x 40217, rows 0..126 shown.
inline constexpr int kBackgroundWidth = 307;
inline constexpr int kBackgroundHeight = 131;
inline constexpr int kBackgroundShownRows = 127;
inline constexpr std::size_t kBackgroundSize = 40217;
inline constexpr int kBackgroundCount = 12;

// One monster: record n + 1 of monsters.tat is monster number n.
struct MonsterRecord {
  static constexpr std::size_t kSize = 86;

  FixedText<10> Name;
  std::int16_t HP = 0, MaxHP = 0, Gold = 0, EXP = 0, DropItem = 0;
  // Offset 20 is never read; it is written as zero.
  std::int16_t Level = 0, Agi = 0, Str = 0, DropChance1 = 0, DropChance2 = 0;
  FixedText<12> Skill1Name, Skill2Name;
  std::int16_t Skill1Chance = 0, Skill2Chance = 0, Skill1Single = 0, Skill2Single = 0;
  std::int16_t AttackMin = 0, AttackMax = 0, Skill1Min = 0, Skill1Max = 0, Skill2Min = 0,
               Skill2Max = 0;
  std::int16_t Def = 0, Mpow = 0, Skill1Magic = 0, Skill2Magic = 0, NoEscape = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static MonsterRecord Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const MonsterRecord&) const = default;
};

inline constexpr int kEncounterEntries = 5;

// Record a serves area a; record a + 200 serves area a while the party stands on tile 1.
struct EncounterRecord {
  static constexpr std::size_t kSize = 26;
  static constexpr int kDeepWaterOffset = 200;

  std::array<std::int16_t, kEncounterEntries> MonsterNumber{};
  std::array<std::int16_t, kEncounterEntries> MonsterChance{};
  std::int16_t OneBelow = 0, TwoSpan = 0;
  // Offset 24 is never read; it is written as zero.

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static EncounterRecord Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const EncounterRecord&) const = default;
};

}  // namespace halfstep
