// Battle data for fixtures: monster records, encounter records, monster pictures whose pixels
// tell which monster is drawn and backgrounds whose pixels tell which background is shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/monster_records.h"
#include "support/world_fixture.h"

namespace halfstep {

// Monster picture n: columns 0..kClearColumns - 1 transparent, the rest colour 60 + n.
inline constexpr int kClearColumns = 10;
int MonsterColour(int monster);
// Background b: every shown pixel colour 160 + b; its unshown rows 127..130 colour 255.
int BackgroundColour(int background);

// A monster that does nothing a test has not asked for: no attack, no skills, no rewards.
MonsterRecord PlainMonster(const std::string& name, int hp);

struct BattleData {
  std::vector<MonsterRecord> monsters{PlainMonster("Slime", 1)};  // monster number n at n
  // By record number. Records not given (up to the highest given, and at least up to 345, the
  // deep-water record of the last safe area) bring one monster 0.
  std::map<int, EncounterRecord> encounters;

  // A record that always brings `count` (1 to 3) of monster number `monster`.
  static EncounterRecord Always(int count, int monster);
};

// Writes monsters.tat, encountr.mon, monster.dat and back.dat into the fixture.
void AddBattleFiles(WorldFixture& world, const BattleData& data);

}  // namespace halfstep
