// Behind a door: finding the door's record and opening what lies behind it.
#pragma once

namespace halfstep {

class Game;

// Runs the building whose door the walker has just entered.
void EnterBuilding(Game& g);

}  // namespace halfstep
