// A battle: the turn loop from the monsters' appearance to the party's escape, win or fall.
#pragma once

namespace halfstep {

class Game;

// fixedMonster 0 is a random encounter from the area's table; otherwise that monster guards a
// chest. Sets BattleOutcome: 1 escaped, 2 won, 3 the whole party fell.
void RunBattle(Game& g, int fixedMonster);

}  // namespace halfstep
