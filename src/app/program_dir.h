// Where the running program lives, so that it finds the gamedata beside it whatever the
// working directory is.
#pragma once

#include <filesystem>

namespace halfstep {

std::filesystem::path ProgramDirectory(const char* argv0);

}  // namespace halfstep

namespace halfstep {

// Seconds since local midnight by the wall clock.
double LocalTimeOfDaySeconds();

}  // namespace halfstep
