// Riding the two movable objects across the outdoor world: object A (the flyer) crosses every
// tile and meets no monsters; object B (the boat) stops at tile 2 and meets them as it goes.
#pragma once

#include "world/fight.h"

namespace halfstep {

class Game;

inline constexpr int kRideModeA = 0;
inline constexpr int kRideModeB = 1;

// Steers object A (mode 0) or B (mode 1) from the walker's cell until the party leaves it or
// falls in battle. On leaving, the object stands where it was last drawn and WalkerBackground is
// taken there with the object in it: A is left with A and lands where it stands, B is left by
// moving onto a tile 22 or 24 next to it, where the walker goes on.
void RideLoop(Game& g, int mode);
// The same, with B's random battles fought through `fight`.
void RideLoop(Game& g, int mode, const Fight& fight);

}  // namespace halfstep
