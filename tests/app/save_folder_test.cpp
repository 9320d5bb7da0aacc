// Where the save file goes: the gamedata folder when it can be written, the user's data folder
// (said once on stderr) when it cannot, or the folder --save-dir names.
#include "app/save_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/foundation_fixture.h"

namespace halfstep {
namespace {

// The first argument wins over the home folder, and "halfstep" is appended in either case; with
// both null there is no folder to name.
TEST(SaveFolder, TheUserDataFolderIsNamedAsSdlNamesIt) {
  EXPECT_EQ(UserDataFolder("/x/data", "/home/pat"), "/x/data/halfstep");
  EXPECT_EQ(UserDataFolder(nullptr, "/home/pat"), "/home/pat/.local/share/halfstep");
  // Set but empty is still set, as SDL reads it, so the window program and the replay agree.
  EXPECT_EQ(UserDataFolder("", "/home/pat"), "/halfstep");
  EXPECT_EQ(UserDataFolder(nullptr, nullptr), "");
}

TEST(SaveFolder, TheGamedataFolderUnlessItCannotBeWrittenOrAnotherIsAsked) {
  FoundationFixture fixture;
  int asked = 0;
  // Counts its calls, so the test can tell whether the user's folder was asked for as well as
  // which folder was chosen.
  auto user = [&] {
    ++asked;
    return std::filesystem::path("/users/own");
  };
  SaveFolder beside = ChooseSaveFolder(std::nullopt, fixture.Dir(), user);
  EXPECT_EQ(beside.folder, fixture.Dir());
  EXPECT_EQ(beside.notice, "");
  EXPECT_EQ(ChooseSaveFolder(std::filesystem::path("/chosen"), fixture.Dir(), user).folder,
            "/chosen");
  EXPECT_EQ(asked, 0);  // giving the user's folder may make it: only when it is needed

  // A folder that not even root may write in.
  SaveFolder moved = ChooseSaveFolder(std::nullopt, "/proc/self", user);
  EXPECT_EQ(moved.folder, "/users/own");
  EXPECT_EQ(moved.notice,
            "the gamedata folder '/proc/self' cannot be written; games are saved in '/users/own'");
  // An empty path from the callback means there is no user folder: the choice falls back to the
  // gamedata folder, and the notice says that saving will not work.
  SaveFolder nowhere =
      ChooseSaveFolder(std::nullopt, "/proc/self", [] { return std::filesystem::path(); });
  EXPECT_EQ(nowhere.folder, "/proc/self");
  EXPECT_NE(nowhere.notice.find("games cannot be saved"), std::string::npos);
}

TEST(SaveFolder, MadeFoldersArePrivateToTheUser) {
  FoundationFixture fixture;
  std::filesystem::path deep = fixture.Path("a") / "b" / "halfstep";
  ASSERT_TRUE(MakeFolder(deep));
  ASSERT_TRUE(MakeFolder(deep));  // already there
  // Looks at the first and the deepest of the nested folders, since the parents made on the way
  // must be private too. The mask keeps just the read, write and execute bits, so an inherited
  // set-group-ID bit does not upset the comparison.
  for (const auto& folder : {fixture.Path("a"), deep}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
  }
  // A plain file cannot hold a folder, so this fails even for root.
  fixture.WriteText("file", "");
  EXPECT_FALSE(MakeFolder(fixture.Path("file") / "below"));
}

// halfstep-replay run on the fixture as an ordinary user (root writes any folder), with its own
// user data folder.
class SaveFolderReplay : public ::testing::Test {
 protected:
  // Home is open to everyone because the child may run under another user ID and must create its
  // error file and data folder there. The fixture folder gets 0755, which lets that user reach
  // home but not write beside it.
  SaveFolderReplay() : home_(fixture.Path("home")) {
    std::filesystem::create_directory(home_);
    std::filesystem::permissions(home_, std::filesystem::perms::all);
    std::filesystem::permissions(fixture.Dir(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
  }
  // This body runs before the members are destroyed, so the folder is writable again by the time
  // the fixture goes.
  ~SaveFolderReplay() override {
    std::filesystem::permissions(fixture.Dir(), std::filesystem::perms::owner_all);
  }

  // Continue on the title shows the slots, which makes an empty save file where saves go.
  int Replay(const std::vector<std::string>& extra, std::string& errors) {
    std::filesystem::path errorFile = home_ / "stderr";
    pid_t child = fork();
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      // The groups are dropped before the user ID, because after setuid the process no longer has
      // the right to change them. A failure ends the child with 120 rather than letting it run as
      // root.
      if (geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(120);
      // Opened after the change of user, so the file is made with the child's own rights.
      // Truncating keeps the messages of an earlier run out of the next result.
      int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      int null = open("/dev/null", O_WRONLY);
      dup2(err, 2);
      dup2(null, 1);
      setenv("XDG_DATA_HOME", home_.c_str(), 1);
      std::string program = std::string(HALFSTEP_BIN_DIR) + "/halfstep-replay";
      std::vector<std::string> words{program,  "--data", fixture.Dir().string(), "--seed", "1",
                                     "--keys", "x x a"};
      words.insert(words.end(), extra.begin(), extra.end());
      // These pointers lead into the strings of `words`, so they are taken after the last insert,
      // which could move the strings. execv needs the closing null pointer.
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      // Reached when execv fails. _exit skips the exit handlers and the buffered output that fork
      // copied from the test process.
      _exit(121);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    std::ifstream in(errorFile);
    errors.assign(std::istreambuf_iterator<char>(in), {});
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  FoundationFixture fixture;
  std::filesystem::path home_;
};

TEST_F(SaveFolderReplay, AGamedataFolderThatCannotBeWrittenSendsSavesToTheUserFolder) {
  // This matters when the tests run as an ordinary user, who owns the folder; under root the child
  // is user 65534, whom 0755 already keeps from writing.
  std::filesystem::permissions(fixture.Dir(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::string errors;
  // Status 3 is distinct from 120, 121 and -1, so it also shows that the program itself was
  // started.
  ASSERT_EQ(Replay({}, errors), 3) << errors;
  EXPECT_FALSE(fixture.Exists("savefile.dat"));
  EXPECT_TRUE(std::filesystem::is_regular_file(home_ / "halfstep" / "savefile.dat"));
  EXPECT_EQ(errors, "halfstep-replay: the gamedata folder '" + fixture.Dir().string() +
                        "' cannot be written; games are saved in '" +
                        (home_ / "halfstep").string() + "'\n");
}

TEST_F(SaveFolderReplay, AWritableGamedataFolderKeepsItsSavesAndSaveDirChoosesAnother) {
  // Open to everyone, since the child may not be the folder's owner.
  std::filesystem::permissions(fixture.Dir(), std::filesystem::perms::all);
  std::string errors;
  ASSERT_EQ(Replay({}, errors), 3) << errors;
  EXPECT_TRUE(fixture.Exists("savefile.dat"));
  EXPECT_FALSE(std::filesystem::exists(home_ / "halfstep"));
  EXPECT_EQ(errors, "");

  // Without this, the file of the first run would still be there and the last check would fail.
  fixture.Remove("savefile.dat");
  // Neither "my" nor "saves" exists yet, so the program has to make both levels.
  std::filesystem::path chosen = home_ / "my" / "saves";
  ASSERT_EQ(Replay({"--save-dir", chosen.string()}, errors), 3) << errors;
  EXPECT_TRUE(std::filesystem::is_regular_file(chosen / "savefile.dat"));
  EXPECT_FALSE(fixture.Exists("savefile.dat"));
}

}  // namespace
}  // namespace halfstep
