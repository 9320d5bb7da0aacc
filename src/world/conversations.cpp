#include "world/conversations.h"

#include "shell/game.h"

namespace halfstep {

// Placeholder until conversations are built: the person says nothing.
void StartConversation(Game&) {}

}  // namespace halfstep
