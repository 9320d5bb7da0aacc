// How the player fights: each member's command in its turn, judged from the party's state and
// the monsters in the slots, with the game's own damage rules in their expected values.
#pragma once

#include <span>
#include <vector>

#include "data/monster_records.h"

namespace halfstep {

class Game;
struct PartyMember;

struct BattleChoice {
  enum Command { Fight = 1, Magic = 2, Item = 3, Run = 4 } command = Fight;
  int slot = 0;    // Magic: spell slot; Item: inventory slot
  int target = 0;  // Fight and spells on monsters: monster slot 1..3; party spells, items: member
};

// The monsters of the battle: slots 1..count (entry 0 unused).
struct BattleMonsters {
  std::span<const MonsterRecord> slots;
  int count = 0;
  bool noEscape = false;
  bool Alive(int slot) const { return slot >= 1 && slot <= count && slots[slot].HP > 0; }
};

double ExpectedFightDamage(const PartyMember& m, const MonsterRecord& monster);
double ExpectedSpellDamage(const Game& g, const PartyMember& m, int spell,
                           const MonsterRecord& monster);
// A monster's expected plain blow on a member, and the worst hit it can deal (its blow or one
// of its special attacks).
double ExpectedMonsterBlow(const MonsterRecord& monster, const PartyMember& target);
double WorstMonsterHit(const MonsterRecord& monster, const PartyMember& target);
// The worst single hit any living monster could deal the member.
double Danger(const BattleMonsters& monsters, const PartyMember& target);

// `retreating`: the party is on its way to rest and runs from what it can.
BattleChoice ChooseBattleAction(const Game& g, int member, const BattleMonsters& monsters,
                                bool retreating);

}  // namespace halfstep
