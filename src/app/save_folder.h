// Where the save file goes. The game keeps it in its gamedata folder; a game installed where
// that folder cannot be written (a system folder, a package) keeps it in the user's data
// folder instead, and --save-dir chooses any folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace halfstep {

// The user's data folder for the game as SDL's preference path names it: $XDG_DATA_HOME/halfstep
// when that variable is set, else $HOME/.local/share/halfstep; empty when neither is set.
std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::filesystem::path UserDataFolder();

// Makes the folder and any missing folder above it, private to the user as SDL makes them.
// Answers whether the folder is there now.
bool MakeFolder(const std::filesystem::path& folder);

bool CanWriteFolder(const std::filesystem::path& folder);

struct SaveFolder {
  std::filesystem::path folder;
  std::string notice;  // to say once on stderr, or empty
};

// `asked` (from --save-dir) wins; then the gamedata folder, when it can be written; then the
// folder `userFolder` gives (asked for only then, since giving it may make it).
SaveFolder ChooseSaveFolder(const std::optional<std::filesystem::path>& asked,
                            const std::filesystem::path& dataDir,
                            const std::function<std::filesystem::path()>& userFolder);

}  // namespace halfstep
