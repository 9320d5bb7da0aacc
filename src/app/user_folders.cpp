#include "app/user_folders.h"

#include <cstdlib>

namespace halfstep {
namespace {

bool IsAbsoluteFolder(const char* text) {
  return text && std::filesystem::path(text).is_absolute();
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

std::filesystem::path UserFolder(const Environment& environment, const char* variable,
                                 const char* underHome) {
  if (const char* folder = environment(variable); IsAbsoluteFolder(folder)) {
    return std::filesystem::path(folder) / "halfstep";
  }
  if (const char* home = environment("HOME"); IsAbsoluteFolder(home)) {
    return std::filesystem::path(home) / underHome / "halfstep";
  }
  return {};
}

std::filesystem::path UserConfigFolder(const Environment& environment) {
  return UserFolder(environment, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserDataFolder(const Environment& environment) {
  return UserFolder(environment, "XDG_DATA_HOME", ".local/share");
}

}  // namespace halfstep
