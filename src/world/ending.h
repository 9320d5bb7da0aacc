// The closing pictures after the fight for the last guarded chest item.
#pragma once

namespace halfstep {

class Game;

// Shows the closing pictures, each until a key is pressed, and ends the program.
[[noreturn]] void PlayEnding(Game& g);

}  // namespace halfstep
