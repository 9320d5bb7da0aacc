// The game while the party walks the map.
#pragma once

namespace halfstep {

class Game;

// One pass per key; returns when a battle ends with the whole party fallen.
void ExplorationLoop(Game& g);
void CycleWalkerLook(Game& g);
void UndoBlockedStep(Game& g);

}  // namespace halfstep
