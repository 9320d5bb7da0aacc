// Riding the two movable objects across the outdoor world.
#pragma once

namespace halfstep {

class Game;

inline constexpr int kRideModeA = 0;
inline constexpr int kRideModeB = 1;

// Steers object A (mode 0) or B (mode 1) from the walker's cell until the party leaves it or
// falls in battle. On return WalkerBackground is taken where the walker stands.
void RideLoop(Game& g, int mode);

}  // namespace halfstep
