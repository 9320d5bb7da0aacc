// Where the programs find the shipped gamedata: beside the program, as in a build tree or an
// unpacked folder, else where an install put it; and where the saves of an installed game go.
#pragma once

#include <filesystem>

#include "app/user_folders.h"

namespace halfstep {

// share/halfstep/gamedata under the install prefix, found from the program's own folder
// (prefix/bin), so an install works under any prefix and after being moved.
std::filesystem::path InstalledGamedata(const std::filesystem::path& programDir);

// programDir/gamedata when that folder exists, else the installed gamedata when that exists,
// else programDir/gamedata (whose missing files then name the place looked in first).
std::filesystem::path FindGamedata(const std::filesystem::path& programDir);

// The folder for the save file of a game playing `dataDir`. The installed gamedata is shared by
// everyone on the machine, so its players keep their saves in their own data folder (made when
// missing); any other gamedata folder keeps its save file itself.
std::filesystem::path SaveFolderFor(const std::filesystem::path& dataDir,
                                    const std::filesystem::path& programDir,
                                    const Environment& environment);

}  // namespace halfstep
