// halfstep-autoplay: plays the shipped game from the title screen to the closing pictures on
// the headless host, with keys only, and records every key, so that
// `halfstep-replay --seed N --keys-file FILE` plays exactly the same game. Exit status: 0 the
// program ended, 1 the player got stuck (stderr says where and why) or a data error, 2 bad usage.
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/autoplay/autoplay_host.h"
#include "app/autoplay/brain.h"
#include "app/autoplay/key_file.h"
#include "app/program_dir.h"
#include "data/data_error.h"
#include "gamedata_view.h"
#include "shell/game.h"
#include "shell/program.h"

namespace halfstep {
namespace {

constexpr int kExitEnded = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: halfstep-autoplay [--data DIR] [--seed N] --keys-out FILE [--report FILE]\n"
    "                         [--trace FILE] [--guardian-share S]\n"
    "  --trace FILE          every errand the player takes up, with the party's state\n"
    "  --guardian-share S    meet each guardian at this share of its level (default 0.88)\n";

struct Options {
  std::filesystem::path dataDir;
  double seed = 1;
  std::string keysOut, report, trace;
  BrainSettings player;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  options.dataDir = ProgramDirectory(argv[0]) / "gamedata";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    std::string value = argv[++i];
    if (arg == "--data") {
      options.dataDir = value;
    } else if (arg == "--seed") {
      std::istringstream in(value);
      if (!(in >> options.seed) || !in.eof()) return std::nullopt;
    } else if (arg == "--keys-out") {
      options.keysOut = value;
    } else if (arg == "--report") {
      options.report = value;
    } else if (arg == "--trace") {
      options.trace = value;
    } else if (arg == "--guardian-share") {
      std::istringstream in(value);
      if (!(in >> options.player.guardianShare) || !in.eof()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (options.keysOut.empty()) return std::nullopt;
  return options;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string Report(const Options& options, const Brain& brain, const std::string& outcome,
                   double seconds) {
  std::ostringstream out;
  std::size_t keys = brain.Keys();
  out << "seed\t" << options.seed << "\n"
      << "outcome\t" << outcome << "\n"
      << "keys\t" << keys << "\n"
      << "battles\t" << brain.Diary().Battles() << "\n"
      << "seconds\t" << seconds << "\n"
      << "keys per second\t" << (seconds > 0 ? static_cast<long>(keys / seconds) : 0) << "\n\n"
      << brain.Diary().Table();
  return out.str();
}

int Run(int argc, char** argv) {
  auto options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  Violations violations;
  GameView view;
  try {
    view = ReadGameView(ReadTree(options->dataDir), violations);
  } catch (const std::exception& error) {
    std::cerr << "halfstep-autoplay: " << error.what() << "\n";
    return kExitFailed;
  }
  Brain brain(view, options->player);
  std::ofstream trace;
  if (!options->trace.empty()) {
    trace.open(options->trace);
    brain.Trace(&trace);
  }
  // The game's clock is read only to seed the generator, which the seed does instead, so the
  // replay's clock, started at the wall clock's time of day, plays the same game.
  AutoplayHost host([&] { return brain.NextKey(); });
  Game game(host, options->dataDir);
  brain.Attach(game);

  auto start = std::chrono::steady_clock::now();
  std::string outcome = "the program ended";
  int status = kExitEnded;
  try {
    RunProgram(game, options->seed);
  } catch (const ProgramEnded&) {
    brain.Finish();
  } catch (const AutoplayStuck& stuck) {
    outcome = std::string("stuck: ") + stuck.what();
    status = kExitFailed;
  } catch (const DataError& error) {
    outcome = std::string("data error: ") + error.what();
    status = kExitFailed;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  bool written = WriteText(options->keysOut, KeyScript(host.Recorded()));
  if (!options->report.empty())
    written = WriteText(options->report, Report(*options, brain, outcome, seconds)) && written;
  if (!written) {
    std::cerr << "halfstep-autoplay: cannot write the key file or the report\n";
    return kExitFailed;
  }
  if (status != kExitEnded) std::cerr << "halfstep-autoplay: " << outcome << "\n";
  return status;
}

}  // namespace
}  // namespace halfstep

int main(int argc, char** argv) { return halfstep::Run(argc, argv); }
