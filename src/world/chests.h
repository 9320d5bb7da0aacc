// Treasure chests: what happens when the walker steps against one.
#pragma once

namespace halfstep {

class Game;

// Opens the chest the walker stands against.
void OpenChest(Game& g);

}  // namespace halfstep
