// Playing the real game on corrupted data: the gamedata is held in memory and the save file
// lives in one scratch folder per process, removed when the process ends; the whole program
// runs on the headless host with a fixed script that visits the title, a new game, a few steps
// and Continue. Whatever the files hold, the run must end with a DataError, the program's end
// or the script's end, never a crash.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "data/save_file.h"
#include "host/headless/headless_host.h"
#include "shell/game.h"
#include "shell/program.h"

namespace halfstep::fuzz {

// Memory-backed where the system has it, so saving never waits for a disk.
inline std::filesystem::path ScratchRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (ScratchRoot() / "halfstep-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& SaveFolder() {
  static const ScratchFolder folder;
  return folder.Path();
}

// The save file the next run starts with; nothing at all for an empty `bytes`.
inline void PutSaveFile(const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = SaveFolder() / "savefile.dat";
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  if (bytes.empty()) return;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

inline void PlayScript(const GamedataDir& gamedata, const std::string& script) {
  HeadlessHost host(ParseKeyScript(script));
  Game game(host, gamedata, SaveFolder());
  try {
    RunProgram(game, 1.0);
  } catch (const DataError&) {
  } catch (const ScriptEnded&) {
  } catch (const ProgramEnded&) {
  }
}

}  // namespace halfstep::fuzz
