// halfstep: the game in a desktop window.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/install_paths.h"
#include "app/program_dir.h"
#include "app/settings.h"
#include "app/window_options.h"
#include "data/data_error.h"
#include "host/sdl/preference_path.h"
#include "host/sdl/sdl_host.h"
#include "shell/game.h"
#include "shell/program.h"

namespace halfstep {
namespace {

constexpr char kProgram[] = "halfstep";
constexpr int kExitOk = 0;
constexpr int kExitError = 1;

// The gamepad choice comes from the command line alone; the rest comes from the settings, which by
// then include the command line's overrides.
SdlHostOptions HostOptions(const WindowSettings& settings, const WindowOptions& options) {
  SdlHostOptions host;
  host.scaleMode = settings.integerScale ? ScaleMode::kInteger : ScaleMode::kAspect;
  host.fullscreen = settings.fullscreen;
  host.windowWidth = settings.width;
  host.windowHeight = settings.height;
  host.gamepad = options.gamepad;
  host.renderer = settings.renderer;
  return host;
}

// The window as it is now, in the terms the settings file keeps.
WindowSettings SettingsOf(const SdlHost& host) {
  WindowSettings settings;
  host.WindowedSize(settings.width, settings.height);
  settings.fullscreen = host.IsFullscreen();
  settings.integerScale = host.Scaling() == ScaleMode::kInteger;
  settings.renderer = host.Renderer();
  return settings;
}

// ProgramEnded is the normal way out of the game and counts as success. A data error is shown to
// the player and becomes a status, while other exceptions pass on to main.
int Play(SdlHost& host, const std::filesystem::path& dataDir,
         const std::filesystem::path& saveDir) {
  try {
    Game game(host, GamedataDir(dataDir), saveDir);
    RunProgram(game, std::nullopt);
  } catch (const ProgramEnded&) {
    return kExitOk;
  } catch (const DataError& error) {
    ShowErrorMessage(error.what());
    return kExitError;
  }
  return kExitOk;
}

int RunInWindow(const WindowOptions& options, const std::filesystem::path& dataDir,
                const std::filesystem::path& saveDir) {
  const std::filesystem::path settingsPath = SettingsPath(ProcessEnvironment());
  const WindowSettings kept = LoadSettings(settingsPath);
  SdlHost host(HostOptions(Override(kept, options.overrides), options));
  // Read back from the host once the window is open, so that changes are measured against what the
  // window really became and not against what was asked for.
  const WindowSettings atStart = SettingsOf(host);
  const int status = Play(host, dataDir, saveDir);
  // Play turns a data error into a status, so the settings are saved after one too; an exception
  // that escapes Play skips this. The kept settings go in beside both window states, which lets
  // one-off overrides be told from changes made during play.
  SaveSettings(settingsPath, KeepChanges(kept, atStart, SettingsOf(host)));
  return status;
}

}  // namespace
}  // namespace halfstep

int main(int argc, char** argv) {
  using namespace halfstep;
  WindowOptions options;
  try {
    // The min keeps the range valid when argc is 0; with argc 3 the parser gets the two arguments
    // after the program name.
    options = ParseWindowOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  } catch (const WindowUsageError& error) {
    return ReportUsageError(kProgram, error.problem, kWindowUsage);
  }
  // Help and version are answered before any folder is looked for or made.
  if (options.help) {
    std::cout << kWindowUsage;
    return kExitOk;
  }
  if (options.version) return PrintVersion(kProgram);
  const std::filesystem::path programDir = ProgramDirectory(argc > 0 ? argv[0] : nullptr);
  // The argument of value_or is evaluated first, so FindGamedata runs even when the data folder
  // was given.
  const std::filesystem::path dataDir = options.dataDir.value_or(FindGamedata(programDir));
  if (options.saveDir && !MakeFolder(*options.saveDir)) {
    return ReportUsageError(
        kProgram, "cannot make the save folder '" + options.saveDir->string() + "'", kWindowUsage);
  }
  // The preference path is passed as a function, so it is asked for only if SaveFolderFor calls
  // it.
  const SaveFolder saves = SaveFolderFor(options.saveDir, dataDir, programDir,
                                         [] { return PreferencePath("halfstep"); });
  if (!saves.notice.empty()) std::cerr << kProgram << ": " << saves.notice << '\n';
  try {
    return RunInWindow(options, dataDir, saves.folder);
  } catch (const std::exception& error) {
    // The window could not be opened, or something the game never expects.
    ShowErrorMessage(error.what());
    return kExitError;
  }
}
