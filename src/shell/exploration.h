// The game while the party walks the map.
#pragma once

namespace halfstep {

class Game;

// One pass per key; returns when a battle ends with the whole party fallen.
void ExplorationLoop(Game& g);
// The walker's next look: 29, 37, 45, then 29 again.
void CycleWalkerLook(Game& g);
// A step onto a blocking tile (below 14) is taken back to where the walker was drawn.
void UndoBlockedStep(Game& g);

}  // namespace halfstep
