// The scripted pieces of the story that play on the map.
#pragma once

namespace halfstep {

class Game;

// The walk with the flash of light in area 65; run by LoadMapScreen, ends by drawing the area
// again with its lasting trace.
void ScriptedWalkScene(Game& g);

}  // namespace halfstep
