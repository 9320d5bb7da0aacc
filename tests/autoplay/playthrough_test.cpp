// The shipped game played from the title screen to its closing pictures by halfstep-autoplay,
// and the keys it recorded replayed by halfstep-replay: the replay must end the program too and
// leave the very save file the play-through left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace halfstep {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Status(const std::string& command) {
  int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A copy of the shipped gamedata without a save file, removed with its contents at the end.
class ShippedCopy {
 public:
  explicit ShippedCopy(const std::string& name)
      : dir_(fs::temp_directory_path() /
             ("halfstep-playthrough-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::copy(fs::path(HALFSTEP_BIN_DIR) / "gamedata", dir_);
    fs::remove(dir_ / "savefile.dat");
  }
  ~ShippedCopy() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

TEST(Playthrough, OneSeedPlaysToTheEndAndItsKeysReplayTheSameGame) {
  ShippedCopy played("played"), replayed("replayed");
  fs::path bin = HALFSTEP_BIN_DIR;
  fs::path keys = played.Dir() / "keys.txt", report = played.Dir() / "report.txt";
  int status = Status(Quoted(bin / "halfstep-autoplay") + " --data " + Quoted(played.Dir()) +
                      " --seed 1 --keys-out " + Quoted(keys) + " --report " + Quoted(report) +
                      " 2>" + Quoted(played.Dir() / "errors.txt"));
  ASSERT_EQ(status, 0) << FileText(played.Dir() / "errors.txt");
  std::string diary = FileText(report);
  EXPECT_NE(diary.find("outcome\tthe program ended"), std::string::npos) << diary;
  // The keys are a player's: no Escape, no End Game, so only the closing pictures end the run.
  std::string script = FileText(keys);
  EXPECT_EQ(script.find("esc"), std::string::npos);

  status = Status(Quoted(bin / "halfstep-replay") + " --data " + Quoted(replayed.Dir()) +
                  " --seed 1 --keys-file " + Quoted(keys) + " 2>" +
                  Quoted(replayed.Dir() / "errors.txt"));
  EXPECT_EQ(status, 0) << FileText(replayed.Dir() / "errors.txt");
  std::string saved = FileText(played.Dir() / "savefile.dat");
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(FileText(replayed.Dir() / "savefile.dat"), saved);
}

}  // namespace
}  // namespace halfstep
