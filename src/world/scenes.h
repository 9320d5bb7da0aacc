// The scripted pieces of the story that play on the map.
#pragma once

namespace halfstep {

class Game;

// The walk with the flash of light in area 65: the party carries the shard along the
// processional way to the altar, the light opens the sealed way (StoryFlag 1) and takes the shard
// away. Run by LoadMapScreen; ends by drawing the area again with its lasting trace, the walker
// at (24, 18) facing down.
void ScriptedWalkScene(Game& g);

// The flight after the witch is overheard: balls of light stream down the picture of the flight
// until W, S or A is pressed; then the map is drawn again.
void FleeScene(Game& g);

// About two ticks of the timer, waited out retrace by retrace (the scripted walk's pace).
void StepDelay(Game& g);

}  // namespace halfstep
