// The party menu opened with W while walking or riding.
#pragma once

namespace halfstep {

class Game;

// Shows the party menu; redraws the map screen when it closes.
void FieldMenu(Game& g);

}  // namespace halfstep
