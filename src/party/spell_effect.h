// The party-side spells, cast from the magic screen or in battle. A spell is chosen by slot;
// the choice passed around is the slot number plus 1.
#pragma once

#include "party/item_use.h"

namespace halfstep {

class Game;

// Spell numbers whose behaviour the game fixes, whatever the table says.
inline constexpr int kFirstPartyWideHeal = 4;  // below this: single heals, refused on the dead
inline constexpr int kReviveSpellA = 6, kReviveSpellB = 7;
inline constexpr int kStrengthSpell = 19;  // battle only: PowerFactor 3

// The heal amount of the caster's chosen spell: a random part cut by INT plus PowerMin
// weighed by the caster's Mpow and Level.
double SpellAmount(Game& g, int caster, int choice);
// Applies the spell of the caster's slot (choice - 1) to member `target` or the whole party
// and prints the outcome. In the field it charges the cost; in battle the command has already
// charged it. A target the spell does not fit is refused.
void SpellEffect(Game& g, int caster, int choice, int target, UseMode mode);

}  // namespace halfstep
