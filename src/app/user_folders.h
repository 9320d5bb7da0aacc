// The folders the desktop keeps for each user's own files of a program, named by the XDG
// variables with their usual fallbacks under the home folder.
#pragma once

#include <filesystem>
#include <functional>

namespace halfstep {

// Looks an environment variable up, answering nullptr for one that is not set.
using Environment = std::function<const char*(const char*)>;
// This process's environment.
Environment ProcessEnvironment();

// $variable/halfstep when the variable names an absolute folder, else $HOME/underHome/halfstep
// when HOME does, else empty. A relative or empty variable counts as unset: a folder relative
// to wherever the game was started from would move with it.
std::filesystem::path UserFolder(const Environment& environment, const char* variable,
                                 const char* underHome);

// ~/.config/halfstep and ~/.local/share/halfstep, or where the XDG variables say.
std::filesystem::path UserConfigFolder(const Environment& environment);
std::filesystem::path UserDataFolder(const Environment& environment);

}  // namespace halfstep
