/*
 * Settles which gamedata a program reads and where saves go with it. The installed path is
 * computed from the program's folder alone; the search and the comparison both build on it.
 * SaveFolderFor asks the comparison first and hands over to ChooseSaveFolder for whatever is not
 * the installed copy.
 */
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

bool IsInstalledGamedata(const std::filesystem::path& dataDir,
                         const std::filesystem::path& programDir) {
  std::error_code error;
  // equivalent compares what the paths lead to on disk, so a symlink or a relative spelling still
  // matches. A path that does not exist sets error, and the answer is then false.
  return std::filesystem::equivalent(dataDir, InstalledGamedata(programDir), error) && !error;
}

SaveFolder SaveFolderFor(const std::optional<std::filesystem::path>& asked,
                         const std::filesystem::path& dataDir,
                         const std::filesystem::path& programDir,
                         const std::function<std::filesystem::path()>& userFolder) {
  if (asked || !IsInstalledGamedata(dataDir, programDir)) {
    return ChooseSaveFolder(asked, dataDir, userFolder);
  }
  const std::filesystem::path user = userFolder();
  if (!user.empty()) return {user, ""};
  // The user folder was asked for once and there is none: not again.
  return ChooseSaveFolder(asked, dataDir, [] { return std::filesystem::path(); });
}

}  // namespace halfstep
