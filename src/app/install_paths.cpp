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

std::filesystem::path SaveFolderFor(const std::filesystem::path& dataDir,
                                    const std::filesystem::path& programDir,
                                    const Environment& environment) {
  std::error_code error;
  const bool installed =
      std::filesystem::equivalent(dataDir, InstalledGamedata(programDir), error) && !error;
  if (!installed) return dataDir;
  const std::filesystem::path user = UserDataFolder(environment);
  // Without a home there is nowhere of the player's own: saving then fails as a save does.
  if (user.empty()) return dataDir;
  std::filesystem::create_directories(user, error);
  return user;
}

}  // namespace halfstep
