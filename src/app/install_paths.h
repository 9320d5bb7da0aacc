// Where the programs find the shipped gamedata: beside the program, as in a build tree or an
// unpacked folder, else where an install put it; and where the saves of an installed game go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/save_folder.h"

namespace halfstep {

// share/halfstep/gamedata under the install prefix, found from the program's own folder
// (prefix/bin), so an install works under any prefix and after being moved.
std::filesystem::path InstalledGamedata(const std::filesystem::path& programDir);

// programDir/gamedata when that folder exists, else the installed gamedata when that exists,
// else programDir/gamedata (whose missing files then name the place looked in first).
std::filesystem::path FindGamedata(const std::filesystem::path& programDir);

// Whether `dataDir`, by any spelling, is the installed gamedata of the program in `programDir`.
bool IsInstalledGamedata(const std::filesystem::path& dataDir,
                         const std::filesystem::path& programDir);

// The folder for the save file of a game playing `dataDir`. `asked` (from --save-dir) wins. The
// installed gamedata is shared by everyone on the machine, even when it can be written (by
// root, say), so its players keep their saves in their own data folder, with no notice: that is
// where an installed game's saves belong. Any other gamedata follows ChooseSaveFolder, as does
// the installed one when the user has no data folder.
SaveFolder SaveFolderFor(const std::optional<std::filesystem::path>& asked,
                         const std::filesystem::path& dataDir,
                         const std::filesystem::path& programDir,
                         const std::function<std::filesystem::path()>& userFolder);

}  // namespace halfstep
