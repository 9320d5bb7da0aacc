// Conversations with the people on the map.
#pragma once

namespace halfstep {

class Game;

// Talks with the person the walker stands against.
void StartConversation(Game& g);

}  // namespace halfstep
