// halfstep-replay: runs the whole program on the headless host with keys from a script, then
// writes what it was asked to dump. Exit status: 0 the program ended, 3 the script was used up
// while the game waited for a key, 1 a data error, 2 bad usage.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/install_paths.h"
#include "app/program_dir.h"
#include "data/data_error.h"
#include "data/save_file.h"
#include "host/headless/headless_host.h"
#include "host/png_write.h"
#include "shell/game.h"
#include "shell/program.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

constexpr char kProgram[] = "halfstep-replay";
constexpr int kExitEnded = 0;
constexpr int kExitDataError = 1;
constexpr int kExitScriptUsedUp = 3;

constexpr const char* kUsage =
    "usage: halfstep-replay [--data DIR] [--save-dir DIR] [--seed N]\n"
    "                       [--keys SCRIPT | --keys-file FILE]\n"
    "                       [--dump-state FILE] [--dump-screen FILE] [--dump-text FILE]\n"
    "                       [--screenshot FILE.png] [--help] [--version]\n";

constexpr const char* kHelp =
    "\n"
    "Runs the whole game on a headless host with keys from a script and a virtual clock.\n"
    "\n"
    "  --data DIR            the gamedata folder (default: gamedata beside the program, else\n"
    "                        the installed gamedata)\n"
    "  --save-dir DIR        the folder of the save file, made if missing (default: where the\n"
    "                        window program keeps it)\n"
    "  --seed N              seed the random generator with N instead of the clock\n"
    "  --keys SCRIPT         the keys: up down left right esc enter space bksp tab, any other\n"
    "                        single character for itself, TOKEN*N for N repeats, idle for a\n"
    "                        poll that finds no key\n"
    "  --keys-file FILE      the script read from a file\n"
    "  --dump-state FILE     the 1900-byte save-slot image of the state at the end\n"
    "  --dump-screen FILE    the 64000 pixel indices and the 768 palette levels\n"
    "  --dump-text FILE      the text grid, 25 lines of 40 characters\n"
    "  --screenshot FILE.png the screen as a 320 x 200 PNG\n"
    "\n"
    "Exit status: 0 the program ended, 3 the game asked for a key after the script ran out\n"
    "(both write the dumps), 1 a data error, 2 bad usage.\n";

// What the command line asked for. An empty optional means the option was not given, which is how
// WriteDumps knows which files to write and how Run knows to leave the seed to the program.
struct Options {
  bool help = false;
  bool version = false;
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> saveDir;
  std::optional<double> seed;
  std::optional<std::string> keys;
  std::optional<std::string> keysFile;
  std::optional<std::string> dumpState, dumpScreen, dumpText, screenshot;
};

// Thrown by ParseOptions and ScriptText and caught in Run. It does not derive from std::exception,
// so a handler for that type would let it through.
struct UsageError {
  std::string message;
};

// The whole text has to be one number: "12" gives 12 and "1e3" gives 1000, while "12x" and "12 "
// leave characters unread and give no value. Empty text fails the extraction itself.
std::optional<double> ParseSeed(const std::string& text) {
  std::istringstream in(text);
  double seed = 0;
  if (!(in >> seed) || !in.eof()) return std::nullopt;
  return seed == 0 ? 0.0 : seed;  // -0 is the same seed as 0
}

// Reads the arguments from left to right, so when an option is repeated its last value wins.
// Mistakes leave as UsageError, with nothing returned.
Options ParseOptions(int argc, char** argv) {
  Options options;
  // Set before the loop so that --data simply replaces it.
  options.dataDir = FindGamedata(ProgramDirectory(argv[0]));
  auto value = [&](int& i) -> std::string {
    // Takes the next argument whatever it looks like: after "--keys --seed" the script is the text
    // "--seed". Since i is a reference, the increment also makes the loop step over the value.
    if (i + 1 >= argc) throw UsageError{std::string(argv[i]) + " needs a value"};
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "--version") {
      (arg == "--help" ? options.help : options.version) = true;
      // Returns at once, so later arguments are not looked at and the checks after the loop do not
      // run: no save folder is made for a run that only prints help or the version.
      return options;
    }
    if (arg == "--data")
      options.dataDir = value(i);
    else if (arg == "--save-dir")
      options.saveDir = value(i);
    else if (arg == "--seed") {
      std::string text = value(i);
      options.seed = ParseSeed(text);
      if (!options.seed) throw UsageError{"--seed needs a number, not '" + text + "'"};
    } else if (arg == "--keys")
      options.keys = value(i);
    else if (arg == "--keys-file")
      options.keysFile = value(i);
    else if (arg == "--dump-state")
      options.dumpState = value(i);
    else if (arg == "--dump-screen")
      options.dumpScreen = value(i);
    else if (arg == "--dump-text")
      options.dumpText = value(i);
    else if (arg == "--screenshot")
      options.screenshot = value(i);
    else
      throw UsageError{"unknown option '" + arg + "'"};
  }
  if (options.keys && options.keysFile) throw UsageError{"give --keys or --keys-file, not both"};
  // Done after the loop, so an unknown option or a missing value has already thrown and leaves no
  // new folder behind. A folder that is already there counts as made.
  if (options.saveDir && !MakeFolder(*options.saveDir)) {
    throw UsageError{"cannot make the save folder '" + options.saveDir->string() + "'"};
  }
  return options;
}

// With neither option given the script is empty, which is a valid run and not a usage error.
std::string ScriptText(const Options& options) {
  if (options.keys) return *options.keys;
  if (!options.keysFile) return "";
  const UsageError unreadable{"cannot read the key file '" + *options.keysFile + "'"};
  std::ifstream in(*options.keysFile, std::ios::binary);
  if (!in) throw unreadable;
  // A folder opens but cannot be read; the stream reports that by throwing.
  try {
    return std::string(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {
    throw unreadable;
  }
}

// A file that cannot be opened puts the stream in a failed state, the write then does nothing, and
// the answer is false for that case too.
bool WriteBytes(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

// Each dump asked for is tried even after another has failed, so one bad path costs one file and
// gets its own message. The answer is false if at least one of them failed.
bool WriteDumps(const Options& options, const Game& game) {
  bool ok = true;
  auto report = [&](bool written, const std::string& path) {
    if (!written) std::cerr << "halfstep-replay: cannot write " << path << "\n";
    ok = ok && written;
  };
  const Frame& frame = game.display.CurrentFrame();
  if (options.dumpState) {
    // The three records are packed into a single image, so the file has the layout of a save slot
    // and not a dump format of its own.
    auto slot = SlotImage(SlotRecords{game.state, game.pos, game.party});
    report(WriteBytes(*options.dumpState, slot.data(), slot.size()), *options.dumpState);
  }
  if (options.dumpScreen) {
    std::vector<std::uint8_t> bytes(frame.pixels.begin(), frame.pixels.end());
    // The order is part of the format: by the sizes in the help text the pixels fill bytes 0 to
    // 63999 and the palette follows from 64000, giving 64768 bytes in all.
    bytes.insert(bytes.end(), frame.palette.begin(), frame.palette.end());
    report(WriteBytes(*options.dumpScreen, bytes.data(), bytes.size()), *options.dumpScreen);
  }
  if (options.dumpText) {
    std::string text = ScreenText(frame);
    report(WriteBytes(*options.dumpText, text.data(), text.size()), *options.dumpText);
  }
  if (options.screenshot) {
    // WritePng tells of a failure by throwing, unlike WriteBytes. It is caught here so that the
    // failure goes through the same report and does not escape from Run, where WriteDumps is
    // called outside the try block.
    try {
      WritePng(*options.screenshot, frame);
    } catch (const std::runtime_error&) {
      report(false, *options.screenshot);
    }
  }
  return ok;
}

// Does its work in a fixed order: options and script, then the save folder, then the host with its
// keys, then the game, then the dumps. The game is declared outside the try block because the
// dumps read its state and display after the exception that ended it.
int Run(int argc, char** argv) {
  Options options;
  std::vector<KeyRun> keys;
  try {
    options = ParseOptions(argc, argv);
    // The script is parsed before help or version is acted on, so a bad script standing ahead of
    // --help is still reported as a usage error.
    keys = ParseKeyRuns(ScriptText(options));
  } catch (const UsageError& error) {
    return ReportUsageError(kProgram, error.message, kUsage);
  } catch (const std::invalid_argument& error) {
    return ReportUsageError(kProgram, error.what(), kUsage);
  }
  if (options.help) {
    std::cout << kUsage << kHelp;
    return kExitEnded;
  }
  if (options.version) return PrintVersion(kProgram);

  // Where the window program would keep the saves, made only when it is needed.
  const SaveFolder saves =
      SaveFolderFor(options.saveDir, options.dataDir, ProgramDirectory(argv[0]), [] {
        // The || binds tighter than the ?, so an empty path passes straight through without a call
        // to MakeFolder, and a folder that cannot be made turns into an empty path. SaveFolderFor
        // and ChooseSaveFolder read empty as "no user folder".
        std::filesystem::path user = UserDataFolder();
        return user.empty() || MakeFolder(user) ? user : std::filesystem::path();
      });
  if (!saves.notice.empty()) std::cerr << kProgram << ": " << saves.notice << "\n";
  HeadlessHost host({}, LocalTimeOfDaySeconds());
  host.AddKeyRuns(keys);
  Game game(host, GamedataDir(options.dataDir), saves.folder);
  int status = kExitEnded;
  try {
    // ProgramEnded and ScriptEnded are ordinary ways out and go on to the dumps, as does a plain
    // return. The other two handlers return from Run directly, so a run that broke down writes no
    // dump files.
    RunProgram(game, options.seed);
  } catch (const ProgramEnded&) {
    status = kExitEnded;
  } catch (const ScriptEnded&) {
    status = kExitScriptUsedUp;
  } catch (const DataError& error) {
    std::cerr << "halfstep-replay: " << error.what() << "\n";
    return kExitDataError;
  } catch (const std::exception& error) {
    // Nothing the game expects, but a run must still end with a status and a message.
    std::cerr << "halfstep-replay: " << error.what() << "\n";
    return kExitDataError;
  }
  // A failed dump outranks how the run ended: a run that used up its script then exits with 1 and
  // not 3.
  if (!WriteDumps(options, game)) return kExitDataError;
  return status;
}

}  // namespace
}  // namespace halfstep

int main(int argc, char** argv) { return halfstep::Run(argc, argv); }
