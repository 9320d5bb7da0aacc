// Playing the real game on corrupted data: the fuzz input's gamedata (or save file) is written
// to a scratch folder, then the whole program runs on the headless host with a fixed script
// that visits the title, a new game, a few steps and Continue. Whatever the files hold, the run
// must end with a DataError, the program's end or the script's end, never a crash.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_error.h"
#include "file_set.h"
#include "host/headless/headless_host.h"
#include "shell/game.h"
#include "shell/program.h"

namespace halfstep::fuzz {

inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "halfstep-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    return std::filesystem::path(name);
  }();
  return folder;
}

inline void ReplaceFolder(const FileSet& files) {
  std::filesystem::remove_all(ScratchFolder());
  std::filesystem::create_directories(ScratchFolder());
  WriteTree(files, ScratchFolder());
}

inline void PlayScript(const std::string& script) {
  HeadlessHost host(ParseKeyScript(script));
  Game game(host, ScratchFolder());
  try {
    RunProgram(game, 1.0);
  } catch (const DataError&) {
  } catch (const ScriptEnded&) {
  } catch (const ProgramEnded&) {
  }
}

}  // namespace halfstep::fuzz
