#include "host/sdl/screenshot.h"

#include <cstdio>
#include <system_error>

namespace halfstep {

std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder) {
  constexpr int kNames = 1000;
  for (int n = 0; n < kNames; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "halfstep-%03d.png", n);
    const std::filesystem::path candidate = folder / name;
    std::error_code error;
    // A path we cannot even look at is not free either.
    if (!std::filesystem::exists(candidate, error) && !error) return candidate;
  }
  return {};
}

}  // namespace halfstep
