// The built programs as command-line programs: --version, --help, and a wrong option; and where
// they look for the gamedata.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/install_paths.h"
#include "host/host_test_dir.h"

namespace halfstep {
namespace {

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string errors;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProgramsTest : public testing::Test {
 protected:
  ProgramRun Start(const std::string& program, const std::string& arguments) {
    const auto out = dir_.path() / "out";
    const auto errors = dir_.path() / "errors";
    const std::string command = std::string("'") + HALFSTEP_BIN_DIR + "/" + program + "' " +
                                arguments + " >'" + out.string() + "' 2>'" + errors.string() +
                                "' </dev/null";
    const int raw = std::system(command.c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(errors)};
  }

  static std::vector<std::string> Programs() {
    std::vector<std::string> programs = {"halfstep-replay", "halfstep-data"};
    if (std::filesystem::exists(std::string(HALFSTEP_BIN_DIR) + "/halfstep")) {
      programs.push_back("halfstep");
    }
    return programs;
  }

  TempDir dir_;
};

TEST_F(ProgramsTest, VersionIsOneLineOnStdout) {
  for (const std::string& program : Programs()) {
    const ProgramRun run = Start(program, "--version");
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_EQ(run.out, program + " " + HALFSTEP_VERSION + "\n");
    EXPECT_EQ(run.errors, "") << program;
  }
}

TEST_F(ProgramsTest, HelpIsTheUsageOnStdout) {
  for (const std::string& program : Programs()) {
    const ProgramRun run = Start(program, "--help");
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_NE(run.out.find("usage:"), std::string::npos) << program;
    EXPECT_EQ(run.errors, "") << program;
  }
}

TEST_F(ProgramsTest, AWrongOptionIsStatusTwoWithALineAndTheUsageOnStderr) {
  for (const std::string& program : Programs()) {
    const ProgramRun run = Start(program, "--frobnicate");
    EXPECT_EQ(run.status, 2) << program;
    EXPECT_EQ(run.out, "") << program;
    EXPECT_EQ(run.errors.rfind(program + ": ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("--frobnicate"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("usage:"), std::string::npos) << run.errors;
  }
}

TEST_F(ProgramsTest, ReplayHelpNamesEveryOption) {
  const ProgramRun run = Start("halfstep-replay", "--help");
  for (const char* option :
       {"--data", "--seed", "--keys", "--keys-file", "--dump-state", "--dump-screen", "--dump-text",
        "--screenshot", "--save-dir", "--version"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

// Where the gamedata is looked for, in folder layouts made for the test.
TEST(FindGamedata, BesideTheProgramFirstThenWhereAnInstallPutsIt) {
  TempDir dir;
  const auto bin = dir.path() / "bin";
  const auto installed = dir.path() / "share" / "halfstep" / "gamedata";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(InstalledGamedata(bin), installed);
  EXPECT_EQ(FindGamedata(bin), bin / "gamedata");  // neither: the first place is named
  std::filesystem::create_directories(installed);
  EXPECT_EQ(FindGamedata(bin), installed);
  std::filesystem::create_directories(bin / "gamedata");
  EXPECT_EQ(FindGamedata(bin), bin / "gamedata");
}

TEST(SaveFolderFor, TheInstalledGamedataSavesInEachUsersOwnFolder) {
  TempDir dir;
  const auto bin = dir.path() / "bin";
  const auto installed = dir.path() / "share" / "halfstep" / "gamedata";
  const auto elsewhere = dir.path() / "mine";
  for (const auto& folder : {bin, installed, elsewhere})
    std::filesystem::create_directories(folder);
  const std::filesystem::path user = "/users/pat/halfstep";
  int asked = 0;
  const auto userFolder = [&] {
    ++asked;
    return user;
  };
  // The installed folder can be written here, as it can by root: it still keeps no saves, and
  // that needs no notice. Named as found or by --data, by any spelling of the same folder.
  for (const auto& dataDir : {installed, bin / ".." / "share/halfstep/gamedata"}) {
    const SaveFolder saves = SaveFolderFor(std::nullopt, dataDir, bin, userFolder);
    EXPECT_EQ(saves.folder, user) << dataDir;
    EXPECT_EQ(saves.notice, "") << dataDir;
  }
  EXPECT_EQ(asked, 2);
  // --save-dir has the first say, and any other writable gamedata keeps its own saves.
  EXPECT_EQ(SaveFolderFor(std::filesystem::path("/chosen"), installed, bin, userFolder).folder,
            "/chosen");
  EXPECT_EQ(SaveFolderFor(std::nullopt, elsewhere, bin, userFolder).folder, elsewhere);
  EXPECT_EQ(asked, 2);
  // With no folder of the player's own, the gamedata folder is the only place there is.
  int askedNowhere = 0;
  const SaveFolder nowhere = SaveFolderFor(std::nullopt, installed, bin, [&] {
    ++askedNowhere;
    return std::filesystem::path();
  });
  EXPECT_EQ(nowhere.folder, installed);
  EXPECT_EQ(askedNowhere, 1);
}

}  // namespace
}  // namespace halfstep
