#include "world/chests.h"

#include "shell/game.h"

namespace halfstep {

// Placeholder until chests are built: the chest stays shut and the walk goes on.
void OpenChest(Game&) {}

}  // namespace halfstep
