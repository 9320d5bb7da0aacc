// The window settings kept between starts: the file's text, what a run keeps, where the file
// lives, and reading and writing it on disk.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "host/host_test_dir.h"

namespace halfstep {
namespace {

// The renderer defaults to kAuto, so tests that are not about the renderer can leave it out.
WindowSettings Settings(int width, int height, bool fullscreen, bool integerScale,
                        RendererChoice renderer = RendererChoice::kAuto) {
  // The values are matched by position: swapping the two ints or the two bools in WindowSettings
  // would still compile and mix up the expectations here.
  return WindowSettings{width, height, fullscreen, integerScale, renderer};
}

TEST(SettingsText, ReadsBackWhatItWrites) {
  // The cases cover the smallest and largest size, 320x200 and 16384x16384, the four combinations
  // of the two switches and three renderer choices.
  for (const WindowSettings& settings :
       {WindowSettings{}, Settings(1280, 800, false, true), Settings(320, 200, true, false),
        Settings(16384, 16384, true, true, RendererChoice::kGpu),
        Settings(640, 400, false, false, RendererChoice::kSoftware)}) {
    const ParsedSettings parsed = ParseSettings(FormatSettings(settings));
    // Empty damage is how the parser reports success, so it is checked apart from the values.
    EXPECT_EQ(parsed.damage, "");
    EXPECT_EQ(parsed.settings, settings) << FormatSettings(settings);
  }
}

TEST(SettingsText, ToleratesCommentsSpacingLineEndsAndLaterSettings) {
  // One text gathers the tolerated forms: CRLF and LF ends, a blank line, both comment signs,
  // spaces or none around the equals sign, an unknown name, and a last line without a line end.
  const ParsedSettings parsed = ParseSettings(
      "; kept by hand\r\n"
      "\n"
      "   scaling=integer   \r\n"
      "# a setting of a later version:\n"
      "sound = loud\n"
      "window-width =1024\n"
      "\twindow-height= 768");
  EXPECT_EQ(parsed.damage, "");
  EXPECT_EQ(parsed.settings, Settings(1024, 768, false, true));
}

TEST(SettingsText, ADamagedFileCountsForNothingAndSaysWhere) {
  struct Case {
    const char* text;
    const char* damage;
  };
  // Lines are counted from 1. 319 and 199 lie one below their minimum, and 99999999999 does not
  // fit a 32-bit int, so it must be refused rather than wrap into the range. A width without a
  // height names no line, because the lack shows only once the whole text is read.
  const Case cases[] = {
      {"fullscreen = yes\nwindow-width wide\n", "line 2: expected name = value"},
      {"fullscreen = maybe\n", "line 1: fullscreen must be yes or no"},
      {"fullscreen = YES\n", "line 1: fullscreen must be yes or no"},
      {"scaling = stretched\n", "line 1: scaling must be aspect or integer"},
      {"renderer = opengl\n", "line 1: renderer must be auto, software or gpu"},
      {"window-width = 319\nwindow-height = 200\n",
       "line 1: window-width must be a whole number from 320 to 16384"},
      {"window-width = 640\nwindow-height = 199\n",
       "line 2: window-height must be a whole number from 200 to 16384"},
      {"window-width = 99999999999\n",
       "line 1: window-width must be a whole number from 320 to 16384"},
      {"window-width = 640px\n", "line 1: window-width must be a whole number from 320 to 16384"},
      {"window-width = \n", "line 1: window-width must be a whole number from 320 to 16384"},
      {"window-width = 640\nfullscreen = yes\n", "window-width and window-height go together"},
      {"\x89PNG\r\n\x1a\n", "line 1: expected name = value"},
  };
  for (const Case& c : cases) {
    const ParsedSettings parsed = ParseSettings(c.text);
    EXPECT_EQ(parsed.damage, c.damage) << c.text;
    EXPECT_EQ(parsed.settings, WindowSettings{}) << c.text;
  }
}

// KeepChanges compares the settings at the start with those at the end: what differs comes from
// the end, the rest from the kept settings. Fullscreen goes from true to false and is stored as
// false; integerScale is true at both ends, so the kept false stays. Width and height count as one
// setting, so a height going from 720 to 800 carries the unchanged 960 along.
TEST(SettingsRun, TheCommandLineCountsForOneRunAndThePlayersChangesAreKept) {
  const WindowSettings kept = Settings(1280, 960, false, false);
  SettingOverrides overrides;
  overrides.fullscreen = true;
  overrides.integerScale = true;
  const WindowSettings atStart = Override(kept, overrides);
  EXPECT_EQ(atStart, Settings(1280, 960, true, true));

  // Nothing changed in the window: the overrides leave no trace.
  EXPECT_EQ(KeepChanges(kept, atStart, atStart), kept);
  // The player left fullscreen and made the window wider: both are kept, and only they.
  EXPECT_EQ(KeepChanges(kept, atStart, Settings(1600, 960, false, true)),
            Settings(1600, 960, false, false));
  // One side resized: the size is kept as a whole.
  EXPECT_EQ(KeepChanges(WindowSettings{}, Settings(960, 720, false, false),
                        Settings(960, 800, false, false)),
            Settings(960, 800, false, false));
}

// Overrides left unset let the kept values through, here both switches.
TEST(SettingsRun, TheWindowSizeOverrideCoversBothSides) {
  SettingOverrides overrides;
  overrides.width = 640;
  overrides.height = 400;
  EXPECT_EQ(Override(Settings(1280, 960, true, true), overrides), Settings(640, 400, true, true));
}

TEST(SettingsRun, TheRendererOverrideLastsForItsRunAndTheKeptOneStays) {
  const WindowSettings kept = Settings(960, 720, false, false, RendererChoice::kSoftware);
  SettingOverrides overrides;
  overrides.renderer = RendererChoice::kGpu;
  const WindowSettings atStart = Override(kept, overrides);
  EXPECT_EQ(atStart.renderer, RendererChoice::kGpu);
  // The renderer is kGpu at both start and end, so it counts as unchanged and the kept kSoftware
  // is stored.
  EXPECT_EQ(KeepChanges(kept, atStart, atStart).renderer, RendererChoice::kSoftware);
}

TEST(SettingsPlace, FollowsTheUsersConfigFolder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    std::filesystem::path expected;
  };
  // XDG_CONFIG_HOME counts only when it is an absolute path; empty or relative, it gives way to
  // .config under HOME. If HOME is no absolute path either, the answer is an empty path.
  const Case cases[] = {
      {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/pat"}}, "/cfg/halfstep/settings.ini"},
      {{{"HOME", "/home/pat"}}, "/home/pat/.config/halfstep/settings.ini"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/pat"}}, "/home/pat/.config/halfstep/settings.ini"},
      {{{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/pat"}},
       "/home/pat/.config/halfstep/settings.ini"},
      {{{"HOME", "relative"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // Like getenv, this answers null for a missing name, which differs from a name set to an empty
    // value. The pointer refers into c.env and stays valid during the call.
    const auto lookUp = [&](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SettingsPath(lookUp), c.expected);
  }
}

class SettingsFileTest : public testing::Test {
 protected:
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(path_.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the method returns.
    std::ofstream(path_, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string.
  std::string ReadFile() {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // This must be declared before path_, whose initialiser uses it.
  TempDir dir_;
  std::filesystem::path path_ = dir_.path() / "config" / "halfstep" / "settings.ini";
};

TEST_F(SettingsFileTest, AFirstStartFindsNoFileAndSaysNothing) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSettings(path_), WindowSettings{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, WhatIsSavedIsLoadedNextTime) {
  const WindowSettings settings = Settings(1024, 640, true, true);
  ASSERT_TRUE(SaveSettings(path_, settings));  // makes the folders on the way
  EXPECT_EQ(LoadSettings(path_), settings);
  // A successful save may leave no .new file beside the settings.
  EXPECT_FALSE(std::filesystem::exists(path_.string() + ".new"));
}

TEST_F(SettingsFileTest, ADamagedFileIsOneLineOnStderrAndWrittenAfreshOnSave) {
  // One text has a bad value; the other is 70000 letters without an equals sign or a line end.
  for (const std::string& damaged :
       {std::string("fullscreen = sometimes\n"), std::string(70000, 'x')}) {
    WriteFile(damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSettings(path_), WindowSettings{});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path_.string()), std::string::npos) << said;
  }
  // The long text from the last round is still on disk, so an exact match also proves that none of
  // it remains after the save.
  ASSERT_TRUE(SaveSettings(path_, WindowSettings{}));
  EXPECT_EQ(ReadFile(), FormatSettings(WindowSettings{}));
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsDamageToo) {
  // This makes a folder named settings.ini. Something does exist at the path, so it must not pass
  // silently as a first start.
  std::filesystem::create_directories(path_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSettings(path_), WindowSettings{});
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, ASaveThatCannotBeWrittenIsOneLineAndNoHarm) {
  // The config folder's place is taken by a plain file.
  std::ofstream(dir_.path() / "config") << "not a folder";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveSettings(path_, Settings(640, 400, false, false)));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // An empty path is what SettingsPath answers when there is no usable folder; saving to it must
  // fail. Stderr is no longer captured here, so only the result is checked.
  EXPECT_FALSE(SaveSettings({}, WindowSettings{}));
}

}  // namespace
}  // namespace halfstep
