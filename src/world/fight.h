// How the story's fights reach the battle. The chests and rides take the battle to run as a
// parameter (RunBattle when the game plays), so that their own rules can be played against a
// battle whose outcome is arranged.
#pragma once

#include <functional>

namespace halfstep {

class Game;

// Runs one battle (0 a random encounter, k a fight with monster record k) and leaves its result
// in BattleOutcome.
using Fight = std::function<void(Game& g, int fixedMonster)>;

}  // namespace halfstep
