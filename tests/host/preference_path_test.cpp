// The window program finds the user's data folder through SDL, the replay program by its own
// reckoning; both must name the same folder, or a game saved in one would not show in the other.
#include "host/sdl/preference_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/save_folder.h"
#include "host_test_dir.h"

namespace halfstep {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PreferencePath, SdlAndTheReplayProgramNameTheSameFolder) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const std::string home = (dir.path() / "home").string();
  {
    Variable xdg("XDG_DATA_HOME", data.c_str());
    Variable homeVariable("HOME", home.c_str());
    EXPECT_EQ(PreferencePath("halfstep"), UserDataFolder());
    EXPECT_EQ(UserDataFolder(), dir.path() / "data" / "halfstep");
  }
  {
    Variable xdg("XDG_DATA_HOME", nullptr);
    Variable homeVariable("HOME", home.c_str());
    EXPECT_EQ(PreferencePath("halfstep"), UserDataFolder());
    EXPECT_EQ(UserDataFolder(), dir.path() / "home" / ".local" / "share" / "halfstep");
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "home" / ".local" / "share" / "halfstep"));
}

}  // namespace
}  // namespace halfstep
