// What the members wear, and the attack range and defence that follow from it.
#pragma once

namespace halfstep {

class Game;

// OffMin, OffMax and Def of members 1..3 from their equipment, Str and Level.
void RecomputeCombatStats(Game& g);
// 1 when the member (1..3) may wear the item in the inventory slot, else 0.
int CanWear(const Game& g, int member, int slot);

}  // namespace halfstep
