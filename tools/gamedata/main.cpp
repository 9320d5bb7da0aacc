// halfstep-data: builds, checks, dumps and renders gamedata.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "art_sources.h"
#include "build.h"
#include "check.h"
#include "data/data_error.h"
#include "diagnostics.h"
#include "file_set.h"
#include "render.h"
#include "source_text.h"

namespace halfstep {
namespace {

constexpr char kProgram[] = "halfstep-data";

constexpr const char* kUsageText =
    "usage:\n"
    "  halfstep-data build SOURCES OUT     compile sources into a gamedata directory\n"
    "  halfstep-data check [--report-only] [--quiet] [--points] DIR\n"
    "                                      prove the invariants the game relies on\n"
    "  halfstep-data dump DIR OUT          turn gamedata back into sources\n"
    "  halfstep-data render DIR OUT.png [AREA]\n"
    "                                      draw the outdoor world or one area\n"
    "  halfstep-data --help | --version\n";

// Goes to stderr with the usage exit code, while --help prints the same text to stdout and returns
// 0.
int Usage() {
  std::cerr << kUsageText;
  return kExitUsage;
}

int RunBuild(const std::vector<std::string>& args) {
  if (args.size() != 2) return Usage();
  try {
    // Nothing is written until Build has returned, so sources with errors leave OUT as it was.
    // Warnings come with the result, so a failed build prints none.
    BuildResult result = Build(ReadTree(args[0]));
    for (const auto& warning : result.warnings) std::cerr << "warning: " << warning << "\n";
    WriteTree(result.gamedata, args[1]);
    return 0;
  } catch (const BuildFailed& failed) {
    // BuildFailed is caught here to list every error; any other exception goes up to Run, which
    // prints its one message.
    for (const auto& error : failed.Errors()) std::cerr << error << "\n";
    std::cerr << "halfstep-data build: " << failed.Errors().size() << " error(s)\n";
    return 1;
  }
}

int RunDump(const std::vector<std::string>& args) {
  if (args.size() != 2) return Usage();
  // Sources left over from an earlier dump (a raw.txt above all) would change what the new
  // ones build to, so a dump goes into a new or empty folder.
  std::error_code error;
  // A folder that does not exist yet passes, as WriteTree makes the folders it needs.
  if (std::filesystem::exists(args[1], error) && !std::filesystem::is_empty(args[1], error)) {
    std::cerr << "halfstep-data dump: " << args[1]
              << " is not empty; dump into a new or empty folder\n";
    return 1;
  }
  // Reading and dumping finish before WriteTree starts, so a failure in either leaves OUT
  // untouched.
  WriteTree(Dump(ReadTree(args[0])), args[1]);
  return 0;
}

struct CheckOptions {
  bool reportOnly = false;
  bool quiet = false;
  bool points = false;
  std::string dir;
};

// Options may stand before or after the directory. An unknown "--" option, a second directory or
// no directory at all gives false, and options may then be partly filled in.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options) {
  for (const auto& arg : args) {
    if (arg == "--report-only") {
      options.reportOnly = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--points") {
      options.points = true;
    } else if (arg.starts_with("--") || !options.dir.empty()) {
      return false;
    } else {
      options.dir = arg;
    }
  }
  return !options.dir.empty();
}

// "chests 24 of 25 reached, people ..." by the kind of each point.
void PrintReachSummary(const Reach& reach) {
  std::size_t reached = 0;
  for (const auto& point : reach.points) reached += point.reached ? 1 : 0;
  std::cout << "story points reached: " << reached << " of " << reach.points.size()
            << "; areas reached: " << reach.areas.size() << "\n";
}

int RunCheck(const std::vector<std::string>& args) {
  CheckOptions options;
  if (!ParseCheckOptions(args, options)) return Usage();
  // A directory that cannot be read throws and ends in Run with exit code 1, even under
  // --report-only, which excuses violations alone.
  CheckResult result = CheckGamedata(ReadTree(options.dir));
  for (const auto& v : result.violations.All()) std::cout << v.Text() << "\n";
  if (options.points) {
    for (const auto& point : result.reach.points) {
      // Both status words are padded to 13 characters so the file names line up. A point in area 3
      // at "cell (3, 4)" prints "area 3, cell (3, 4): " before its what; with no area and no
      // where, what follows the file name directly.
      std::cout << (point.reached ? "reached      " : "not reached  ") << point.file << ": "
                << (point.area
                        ? "area " + std::to_string(point.area) + (point.where.empty() ? "" : ", ")
                        : "")
                << point.where << (point.area || !point.where.empty() ? ": " : "") << point.what
                << "\n";
    }
  }
  if (!options.quiet) {
    PrintReachSummary(result.reach);
    std::cout << result.violations.Count() << " violation(s)"
              << (options.reportOnly && result.violations.Count() ? " (reported only)" : "")
              << "\n";
  }
  // Three violations give 1, or 0 under --report-only. --quiet changes neither the code nor the
  // printed violations and points, just the summary.
  return result.violations.Count() == 0 || options.reportOnly ? 0 : 1;
}

int RunRender(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 3) return Usage();
  FileSet gamedata = ReadTree(args[0]);
  IndexedImage picture;
  if (args.size() == 3) {
    auto area = ParseWhole(args[2]);
    // The range is tested before the cast to int. The set has been read by now, so an unreadable
    // DIR is reported ahead of a bad AREA.
    if (!area || *area < 1 || *area > 32767) return Usage();
    picture = RenderArea(gamedata, static_cast<int>(*area));
  } else {
    picture = RenderWorld(gamedata);
  }
  // WriteTree takes a root and names below it, so the path is split: "out/a.png" becomes a.png
  // under out, whose folder is made if needed. A bare "a.png" has an empty parent and lands in the
  // current folder.
  WriteTree(FileSet{{std::filesystem::path(args[1]).filename().string(),
                     WriteIndexedPng(picture, LoadedPalette(gamedata))}},
            std::filesystem::path(args[1]).parent_path());
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  if (args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsageText;
    return 0;
  }
  if (args[0] == "--version") return PrintVersion(kProgram);
  // Each command gets just what follows its name, so args[0] inside it is its first operand or
  // option.
  std::vector<std::string> rest(args.begin() + 1, args.end());
  try {
    if (args[0] == "build") return RunBuild(rest);
    if (args[0] == "dump") return RunDump(rest);
    if (args[0] == "check") return RunCheck(rest);
    if (args[0] == "render") return RunRender(rest);
  } catch (const std::exception& e) {
    // Commands leave their failures to this handler, which turns an exception into one line naming
    // the command and exit code 1.
    std::cerr << "halfstep-data " << args[0] << ": " << e.what() << "\n";
    return 1;
  }
  // Reached only when no command matched, since each one returns from inside the try.
  return ReportUsageError(kProgram, "unknown command '" + args[0] + "'", kUsageText);
}

}  // namespace
}  // namespace halfstep

// The program's own path in argv[0] is left out, so the first element Run sees is the command.
int main(int argc, char** argv) {
  return halfstep::Run(std::vector<std::string>(argv + 1, argv + argc));
}
