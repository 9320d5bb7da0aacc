// Behind a door: finding the door's record and opening what lies behind it.
#pragma once

namespace halfstep {

class Game;

// Areas whose doors open fixed buildings.
inline constexpr int kTrainerArea = 143;
inline constexpr int kBazaarArea = 144;
inline constexpr int kTollArea = 136;  // its doors at X > 28 and Y > 10 only
inline constexpr int kBazaarStore = 18;

// Runs the building whose door the walker has just entered, then stands the party one row below
// the door and draws the map again. A door that no town record covers leads nowhere: the walker
// stays on it and the screen is untouched.
void EnterBuilding(Game& g);

}  // namespace halfstep
