// The window program's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"

namespace halfstep {

extern const char* const kWindowUsage;

struct WindowOptions {
  SettingOverrides overrides;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> saveDir;
  bool gamepad = true;
  bool help = false;
  bool version = false;
};

// The arguments after the program's name. Throws WindowUsageError for arguments that make no
// sense; --help and --version end the parsing where they stand.
WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments);

struct WindowUsageError {
  std::string problem;
};

}  // namespace halfstep
