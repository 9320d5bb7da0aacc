// The folder the desktop keeps for each user's own settings of a program, named by the XDG
// variable with its usual fallback under the home folder. (The user's data folder, where saves
// go, is named as SDL names it: save_folder.h.)
#pragma once

#include <filesystem>
#include <functional>

namespace halfstep {

// Looks an environment variable up, answering nullptr for one that is not set.
using Environment = std::function<const char*(const char*)>;
// This process's environment.
Environment ProcessEnvironment();

// $XDG_CONFIG_HOME/halfstep when the variable names an absolute folder, else
// $HOME/.config/halfstep when HOME does, else empty. A relative or empty variable counts as
// unset: a folder relative to wherever the game was started from would move with it.
std::filesystem::path UserConfigFolder(const Environment& environment);

}  // namespace halfstep
