// Where the programs find the shipped gamedata: beside the program, as in a build tree or an
// unpacked folder, else where an install put it.
#pragma once

#include <filesystem>

namespace halfstep {

// share/halfstep/gamedata under the install prefix, found from the program's own folder
// (prefix/bin), so an install works under any prefix and after being moved.
std::filesystem::path InstalledGamedata(const std::filesystem::path& programDir);

// programDir/gamedata when that folder exists, else the installed gamedata when that exists,
// else programDir/gamedata (whose missing files then name the place looked in first).
std::filesystem::path FindGamedata(const std::filesystem::path& programDir);

}  // namespace halfstep
