#include "town/buildings.h"

#include "shell/game.h"

namespace halfstep {

// Placeholder until buildings are built: the door leads nowhere and the walker stays on it.
void EnterBuilding(Game&) {}

}  // namespace halfstep
