// The folder the system keeps for an application's own files, as SDL names it (on Linux
// $XDG_DATA_HOME/<app>, else ~/.local/share/<app>).
#pragma once

#include <filesystem>

namespace halfstep {

// SDL makes the folder when it is not there yet; empty when the system names none.
std::filesystem::path PreferencePath(const char* application);

}  // namespace halfstep
