// The hits of a battle: the two damage rules, the party's blows and offensive spells, and the
// monsters' turns, with their messages and deaths.
#pragma once

#include <cstdint>

namespace halfstep {

class Game;

// Damage is never below 0 and never above 32767.
// A member's Fight blow on a monster slot: the attack range against the monster's defence
// weighed by its agility and level, both made whole downwards.
std::int16_t PhysicalDamage(Game& g, int member, int slot);
// Offensive spells and everything monsters do: attack and defence weighed by a bonus and the
// level, made whole to the nearest. Attacker and defender are combatant numbers; a member's
// PowerFactor multiplies its attack and its defence.
std::int16_t ScaledDamage(Game& g, int low, int high, int bonus, int level, int defence,
                          int defenceBonus, int defenceLevel, int attacker, int defender);

void ShowAttackMessage(Game& g, int slot, int member, int damage);
void ShowCorpseKick(Game& g, int slot, int member);

// Member m's blow on living slot t, with the side effects of the special weapons.
void FightMonster(Game& g, int member, int slot);
// Member m's offensive spell (a spell number) on living slot t, or on every living monster.
void CastAtMonster(Game& g, int member, int spell, int slot);
void CastAtAllMonsters(Game& g, int member, int spell);
// The turn of the monster in a slot: nothing when it is dead.
void MonsterTurn(Game& g, int slot);

}  // namespace halfstep
