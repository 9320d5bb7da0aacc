// The MAGIC screen of the party menu: a living member's spells, cast on the party in the field.
#pragma once

namespace halfstep {

class Game;

// A member (a fallen one returns at once), then the member's known spells; a spell the field
// allows is cast on the members picked until S or until MP no longer covers another cast.
void MagicMenu(Game& g);

}  // namespace halfstep
