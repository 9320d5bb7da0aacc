#include "battle/battle.h"

#include "shell/game.h"

namespace halfstep {

// Placeholder until battles are built: no monster appears and there is no result.
void RunBattle(Game& g, int) { g.BattleOutcome = 0; }

}  // namespace halfstep
