// The end of a battle: the defeat text, the victory screen with its rewards, and the clean-up
// every battle runs before it returns.
#pragma once

namespace halfstep {

class Game;

// Printed over the battle screen in the turn that brings the last member down.
void ShowDefeat(Game& g);
// Gold, experience, level-ups, the rare coin and the drops of slots 1..count.
void ShowVictory(Game& g, int count);
// The victory screen when the party won, then the bottom band cleared, every PowerFactor back
// to 1 and, unless the party fell, the map redrawn.
void EndBattle(Game& g);

}  // namespace halfstep
