// Treasure chests: what happens when the walker steps against one.
#pragma once

#include "world/fight.h"

namespace halfstep {

class Game;

// Opens the chest the walker stands against: shows what lies in it, moves it into the
// inventory, and for a guarded item brings its guardian's fight (after the last one, the
// ending). A chest that no record of tbox.dat covers stays shut.
void OpenChest(Game& g);
// The same, with the guardians fought through `fight`.
void OpenChest(Game& g, const Fight& fight);

}  // namespace halfstep
