/*
 * Works out a user's settings folder from environment variables. Lookups go through the
 * Environment passed in, so UserConfigFolder can run on made-up variables as well as on the
 * process's own.
 */
#include "app/user_folders.h"

#include <cstdlib>

namespace halfstep {
namespace {

// Null is tested first because a path cannot be built from it.
bool IsAbsoluteFolder(const char* text) {
  return text && std::filesystem::path(text).is_absolute();
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

std::filesystem::path UserConfigFolder(const Environment& environment) {
  if (const char* folder = environment("XDG_CONFIG_HOME"); IsAbsoluteFolder(folder)) {
    return std::filesystem::path(folder) / "halfstep";
  }
  if (const char* home = environment("HOME"); IsAbsoluteFolder(home)) {
    return std::filesystem::path(home) / ".config" / "halfstep";
  }
  return {};
}

}  // namespace halfstep
