// Rising a level: the growth of each member's statistics, the next experience threshold and the
// spells the new level brings.
#pragma once

namespace halfstep {

class Game;

// Raises member 1..3 one level (the level itself stops at 99), shows the gains on rows 10 to 16
// from column 7 and waits for W, S or A.
void LevelUp(Game& g, int member);

}  // namespace halfstep
