// The window and the replay program show the same game: halfstep runs in a real window under
// Xvfb, xdotool types a few keys into it, and its F12 screenshot must equal, pixel for pixel,
// what halfstep-replay draws for the same keys. Skipped where Xvfb or xdotool is missing or no
// X server can start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/world_fixture.h"

namespace halfstep {
namespace {

using namespace std::chrono_literals;

constexpr int kTown = 134;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A program started in the background; stopped and reaped when this goes.
class Child {
 public:
  // The child keeps every descriptor open, the pipe Xvfb answers on among them.
  Child(std::vector<std::string> arguments, const std::vector<std::string>& environment,
        const std::filesystem::path& folder) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  // Asks it to end, then waits; returns its exit status (-1 when it did not exit normally).
  int Stop() {
    if (pid_ <= 0) return status_;
    kill(pid_, SIGTERM);
    int raw = 0;
    waitpid(pid_, &raw, 0);
    pid_ = -1;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// An X server of its own on a free display; Display() is empty when none could start.
class VirtualScreen {
 public:
  VirtualScreen() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]),
                                             "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                    std::vector<std::string>{}, std::filesystem::path());
    close(pipeFds[1]);
    pollfd ready{pipeFds[0], POLLIN, 0};
    char number[16] = {};
    if (poll(&ready, 1, 10000) == 1 && read(pipeFds[0], number, sizeof number - 1) > 0) {
      display_ = ":" + std::string(number).substr(0, std::string(number).find('\n'));
    }
    close(pipeFds[0]);
  }

  const std::string& Display() const { return display_; }

 private:
  std::optional<Child> server_;
  std::string display_;
};

// The program's time on a processor so far, in nanoseconds.
long long CpuTime(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1;
  in >> nanoseconds;
  return nanoseconds;
}

// Waits until the program has used no processor time for a while: a game waiting for a key
// sleeps until one comes.
void WaitUntilIdle(pid_t pid) {
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  long long before = CpuTime(pid);
  while (std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(150ms);
    const long long now = CpuTime(pid);
    if (now == before) return;
    before = now;
  }
}

// RGB of a PNG, empty when it cannot be read.
std::vector<png_byte> ReadPng(const std::filesystem::path& path, png_uint_32& width) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  width = image.width;
  return rgb;
}

// A palette whose entries differ, so that comparing colours compares the screens' indices.
std::string DistinctPalette() {
  std::string text;
  for (int k = 0; k <= 256; ++k) {
    const int entry = k % 256;
    text += std::to_string(entry % 64) + "," + std::to_string(entry / 4) + "," +
            std::to_string((entry * 7) % 64) + "\n";
  }
  return text;
}

int RunCommand(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowAndReplay, ShowTheSameScreenForTheSameKeys) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  VirtualScreen screen;
  if (screen.Display().empty()) GTEST_SKIP() << "no X server could start";

  WorldFixture world;
  world.AddStartupFiles();
  world.SetTextFile("mypal.pal", DistinctPalette());
  world.Area(kTown).Set(10, 5, 1).Set(3, 9, 5);
  world.Start();  // writes every file
  const std::filesystem::path shots = world.Dir() / "shots";
  std::filesystem::create_directories(shots);
  const std::string bin = HALFSTEP_BIN_DIR;
  // Past the title (whose picture the clock's seed chooses), a new game, a few steps.
  const std::string replayKeys = "x x down a left left up right";
  const std::string windowKeys = "x x Down a Left Left Up Right";

  // Its own config folder: the player's kept window settings neither steer the run nor change.
  Child game({bin + "/halfstep", "--data", world.Dir().string(), "--no-gamepad"},
             {"DISPLAY=" + screen.Display(), "SDL_VIDEODRIVER=x11",
              "XDG_CONFIG_HOME=" + (world.Dir() / "config").string()},
             shots);
  const std::string xdotool = "DISPLAY=" + screen.Display() + " timeout 30 xdotool ";
  ASSERT_EQ(
      RunCommand(xdotool + "search --sync --onlyvisible --name '^Halfstep$' windowfocus --sync"),
      0);
  ASSERT_EQ(RunCommand(xdotool + "key --delay 15 " + windowKeys), 0);
  WaitUntilIdle(game.Pid());
  ASSERT_EQ(RunCommand(xdotool + "key F12"), 0);
  WaitUntilIdle(game.Pid());
  EXPECT_EQ(game.Stop(), 0);  // SDL turns the terminate into closing the window

  const std::filesystem::path replayShot = world.Dir() / "replay.png";
  ASSERT_EQ(RunCommand("'" + bin + "/halfstep-replay' --data '" + world.Dir().string() +
                       "' --seed 1 --keys '" + replayKeys + "' --screenshot '" +
                       replayShot.string() + "'"),
            3);

  png_uint_32 windowWidth = 0, replayWidth = 0;
  const std::vector<png_byte> window = ReadPng(shots / "halfstep-000.png", windowWidth);
  const std::vector<png_byte> replay = ReadPng(replayShot, replayWidth);
  ASSERT_FALSE(window.empty()) << "no screenshot from the window";
  ASSERT_EQ(window.size(), replay.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < window.size(); i += 3) {
    differing +=
        window[i] != replay[i] || window[i + 1] != replay[i + 1] || window[i + 2] != replay[i + 2];
  }
  EXPECT_EQ(differing, 0u) << "of " << window.size() / 3 << " pixels";
  // What was compared is the walked town, not an empty screen.
  EXPECT_NE(std::count(replay.begin(), replay.end(), replay.front()),
            static_cast<std::ptrdiff_t>(replay.size()));
}

}  // namespace
}  // namespace halfstep
