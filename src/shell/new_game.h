#pragma once

namespace halfstep {

class Game;

// A fresh party, chests, gold, position and colours. The inventory, story flag 0, the ridable
// objects' places and each member's learnt spell table are kept.
void StartNewGame(Game& g);

}  // namespace halfstep
