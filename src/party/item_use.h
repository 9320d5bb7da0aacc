// Using an item on a member, in the field or in battle, and the restoring sums it shares with
// the spells.
#pragma once

#include <cstdint>

namespace halfstep {

class Game;

// Where a use or a cast happens: the field prints beside the party column, battle in the
// battle's message area.
enum class UseMode : std::int16_t { Field = 0, Battle = 1 };

// The amount of the restoring item in the slot: a whole number from PowerMin to PowerMax - 1,
// or PowerMin when both are equal.
int ItemAmount(Game& g, int slot);
// Scope 1: the target's HP grows by the amount, dead or alive. Any other scope: the HP of
// every living member grows by it. No upper limit is applied here.
void RestoreHP(Game& g, int target, int amount, int scope);
// The target's MP grows by the amount, held to MaxMP.
void RestoreMP(Game& g, int target, int amount);
// Uses one item of the slot on member `target` (1..3), prints the outcome and ends with
// ClampStats. The item's kind is the caller's to check; a target the item does not fit is
// refused with a message and keeps the item.
void UseItem(Game& g, int slot, int target, UseMode mode);

}  // namespace halfstep
