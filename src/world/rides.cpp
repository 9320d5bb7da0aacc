#include "world/rides.h"

#include "shell/game.h"
#include "world/map_screen.h"

namespace halfstep {

// Placeholder until rides are built: the party does not board, and for B (whose cell the walker
// already stands on, its old picture erased) the walker's background is taken there, as a ride
// that ends at once would leave it.
void RideLoop(Game& g, int mode) {
  if (mode == kRideModeB) GrabPatch(g, g.pos.DrawnX, g.pos.DrawnY, g.walkerBackground);
}

}  // namespace halfstep
