/*
 * Names, makes and tests the folders that saves can go in. One UserDataFolder reads the
 * environment and passes it to the other as plain strings, so the naming itself depends on its
 * arguments alone. ChooseSaveFolder answers with a folder in each case, even when saving there
 * will fail, and leaves it to the notice to say so.
 */
#include "app/save_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace halfstep {

namespace {

constexpr char kGameFolder[] = "halfstep";

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home) {
  // Taken as SDL takes it, even when set but empty, so that both programs always agree.
  if (xdgDataHome) return std::filesystem::path(std::string(xdgDataHome) + "/" + kGameFolder);
  if (home) return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
  return {};
}

std::filesystem::path UserDataFolder() {
  return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::filesystem::path made;
  // Grows the path one part at a time: "/a/b" tries "/", "/a" and "/a/b". A part that is already
  // there gives EEXIST and is passed over, even if it is a plain file, which is why the last step
  // asks whether the result is a directory.
  for (const auto& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

bool CanWriteFolder(const std::filesystem::path& folder) {
  // Creating a file in a folder takes search permission as well as write permission, hence both
  // flags.
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

SaveFolder ChooseSaveFolder(const std::optional<std::filesystem::path>& asked,
                            const std::filesystem::path& dataDir,
                            const std::function<std::filesystem::path()>& userFolder) {
  if (asked) return {*asked, ""};
  std::error_code error;
  // A gamedata folder that is not there is reported as the data error it is.
  if (!std::filesystem::is_directory(dataDir, error) || CanWriteFolder(dataDir)) {
    return {dataDir, ""};
  }
  std::filesystem::path user = userFolder();
  if (user.empty()) {
    return {dataDir,
            "the gamedata folder " + Quoted(dataDir) +
                " cannot be written and no user data folder can be made, so games cannot be saved"};
  }
  return {user, "the gamedata folder " + Quoted(dataDir) +
                    " cannot be written; games are saved in " + Quoted(user)};
}

}  // namespace halfstep
