// halfstep: the game in a desktop window.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/program_dir.h"
#include "app/save_folder.h"
#include "data/data_error.h"
#include "host/sdl/preference_path.h"
#include "host/sdl/sdl_host.h"
#include "shell/game.h"
#include "shell/program.h"

namespace halfstep {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: halfstep [--integer-scale] [--fullscreen] [--data DIR] [--save-dir DIR]\n"
    "\n"
    "  --integer-scale  square pixels at a whole-number size instead of 4:3\n"
    "  --fullscreen     start in fullscreen (Alt+Enter switches at any time)\n"
    "  --data DIR       the gamedata folder (default: gamedata beside the program)\n"
    "  --save-dir DIR   the folder of the save file (default: the gamedata folder, or\n"
    "                   ~/.local/share/halfstep where that cannot be written)\n"
    "  --help           show this text\n"
    "\n"
    "F12 saves a screenshot as halfstep-NNN.png in the current folder.\n";

struct CommandLine {
  SdlHostOptions host;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> saveDir;
  bool help = false;
};

// Empty when the arguments make no sense; the reason is then on stderr.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--integer-scale") {
      line.host.scaleMode = ScaleMode::kInteger;
    } else if (argument == "--fullscreen") {
      line.host.fullscreen = true;
    } else if (argument == "--data") {
      if (i + 1 == argc) {
        std::cerr << "halfstep: --data needs a folder\n";
        return std::nullopt;
      }
      line.dataDir = argv[++i];
    } else if (argument == "--save-dir") {
      if (i + 1 == argc) {
        std::cerr << "halfstep: --save-dir needs a folder\n";
        return std::nullopt;
      }
      line.saveDir = argv[++i];
    } else {
      std::cerr << "halfstep: unknown argument " << argument << '\n';
      return std::nullopt;
    }
  }
  return line;
}

int RunInWindow(const CommandLine& line, const std::filesystem::path& dataDir,
                const std::filesystem::path& saveDir) {
  SdlHost host(line.host);
  try {
    Game game(host, GamedataDir(dataDir), saveDir);
    RunProgram(game, std::nullopt);
  } catch (const ProgramEnded&) {
    return kExitOk;
  } catch (const DataError& error) {
    ShowErrorMessage(error.what());
    return kExitError;
  }
}

}  // namespace
}  // namespace halfstep

int main(int argc, char** argv) {
  using namespace halfstep;
  const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
  if (!line) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  if (line->help) {
    std::cout << kUsage;
    return kExitOk;
  }
  const std::filesystem::path dataDir =
      line->dataDir.value_or(ProgramDirectory(argc > 0 ? argv[0] : nullptr) / "gamedata");
  if (line->saveDir && !MakeFolder(*line->saveDir)) {
    std::cerr << "halfstep: cannot make the save folder " << line->saveDir->string() << '\n';
    return kExitUsage;
  }
  const SaveFolder saves =
      ChooseSaveFolder(line->saveDir, dataDir, [] { return PreferencePath("halfstep"); });
  if (!saves.notice.empty()) std::cerr << "halfstep: " << saves.notice << '\n';
  try {
    return RunInWindow(*line, dataDir, saves.folder);
  } catch (const std::exception& error) {
    // The window could not be opened, or something the game never expects.
    ShowErrorMessage(error.what());
    return kExitError;
  }
}
