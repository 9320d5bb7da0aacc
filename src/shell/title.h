// The title pictures and the title menu, the outermost loop of the game.
#pragma once

namespace halfstep {

class Game;

void ShowTitle(Game& g);
// Continue, New Game, End Game, forever; leaves only by ending the program.
[[noreturn]] void TitleMenu(Game& g);

}  // namespace halfstep
