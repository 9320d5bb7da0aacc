#include "world/scenes.h"

#include "shell/game.h"

namespace halfstep {

// Placeholder until the scene is built: nothing plays, the story flags and items stay as they are.
void ScriptedWalkScene(Game&) {}

}  // namespace halfstep
