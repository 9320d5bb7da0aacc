#include "app/install_paths.h"

#include <system_error>

namespace halfstep {

std::filesystem::path InstalledGamedata(const std::filesystem::path& programDir) {
  return (programDir / HALFSTEP_BIN_TO_GAMEDATA).lexically_normal();
}

std::filesystem::path FindGamedata(const std::filesystem::path& programDir) {
  std::error_code error;
  const std::filesystem::path beside = programDir / "gamedata";
  if (std::filesystem::is_directory(beside, error)) return beside;
  const std::filesystem::path installed = InstalledGamedata(programDir);
  if (std::filesystem::is_directory(installed, error)) return installed;
  return beside;
}

}  // namespace halfstep
