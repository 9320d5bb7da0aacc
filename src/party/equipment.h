// What the members wear, the EQUIP screen that exchanges it with the inventory, and the attack
// range and defence that follow from it.
#pragma once

namespace halfstep {

class Game;

// The EQUIP screen: a member, then a place (weapon, armour, helmet, shield), then the item from
// the inventory to wear there. S on the places returns to the party menu.
void EquipMenu(Game& g);
// Puts the item of the inventory slot on the member (1..3) in the place of the kind (2 weapon,
// 3 armour, 4 helmet, 5 shield), puts what was worn there back into the inventory first, takes
// one item out of the slot and recomputes the combat values. The caller has checked the kind
// and CanWear. When no slot holds the worn item and none is free, the worn item takes the
// chosen slot's place if that held the last of its item; otherwise nothing changes and the
// answer is false (the worn item is never dropped).
bool Equip(Game& g, int member, int kind, int slot);
// OffMin, OffMax and Def of members 1..3 from their equipment, Str and Level.
void RecomputeCombatStats(Game& g);
// 1 when the member (1..3) may wear the item in the inventory slot, else 0.
int CanWear(const Game& g, int member, int slot);

}  // namespace halfstep
