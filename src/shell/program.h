// The whole program from start-up: seeding, screen, tables, title pictures and the title menu.
#pragma once

#include <optional>

namespace halfstep {

class Game;

// Runs until the game ends the program, which it always does by throwing ProgramEnded.
// A missing or malformed gamedata file throws DataError. Without a seed the generator is seeded
// from the clock, as the game does.
[[noreturn]] void RunProgram(Game& g, std::optional<double> seed);

}  // namespace halfstep
