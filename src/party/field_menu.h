// The party menu opened with W while walking or riding: the three members with level, HP and MP,
// the gold, and the six choices.
#pragma once

namespace halfstep {

class Game;

// Runs the party menu until S is pressed on it, then clears the screen and redraws the map.
void FieldMenu(Game& g);
// Draws the whole menu screen afresh.
void DrawFieldMenu(Game& g);

}  // namespace halfstep
