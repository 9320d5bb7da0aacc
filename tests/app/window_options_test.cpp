// The window program's command line.
#include "app/window_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halfstep {
namespace {

TEST(WindowOptions, EachOptionSetsItsOverrideAndLaterOnesWin) {
  // Two settings are given twice: --windowed follows --fullscreen, and software follows gpu. The
  // later one must win in both.
  const WindowOptions options =
      ParseWindowOptions({"--fullscreen", "--integer-scale", "--window-size", "1280x800",
                          "--windowed", "--data", "/games/gd", "--save-dir", "/saves",
                          "--no-gamepad", "--renderer", "gpu", "--renderer", "software"});
  // The override must hold false, not merely be unset: an empty optional does not compare equal to
  // false.
  EXPECT_EQ(options.overrides.fullscreen, false);
  EXPECT_EQ(options.overrides.integerScale, true);
  EXPECT_EQ(options.overrides.width, 1280);
  EXPECT_EQ(options.overrides.height, 800);
  EXPECT_EQ(options.dataDir, std::filesystem::path("/games/gd"));
  EXPECT_EQ(options.saveDir, std::filesystem::path("/saves"));
  EXPECT_FALSE(options.gamepad);
  EXPECT_EQ(options.overrides.renderer, RendererChoice::kSoftware);
  EXPECT_FALSE(options.help || options.version);
}

TEST(WindowOptions, NoOptionsOverrideNothing) {
  const WindowOptions options = ParseWindowOptions({});
  // The conditions ask whether an override is present, not what it holds, so one set to false
  // would fail here too.
  EXPECT_FALSE(options.overrides.fullscreen || options.overrides.integerScale ||
               options.overrides.width || options.overrides.height || options.dataDir ||
               options.saveDir || options.overrides.renderer);
  EXPECT_TRUE(options.gamepad);
}

// Parsing stops at the request for help or the version. Otherwise the unknown --bogus, or
// --window-size without its value, would throw as in the next test.
TEST(WindowOptions, HelpAndVersionAnswerWhateverFollows) {
  EXPECT_TRUE(ParseWindowOptions({"--aspect-scale", "--help", "--bogus"}).help);
  EXPECT_TRUE(ParseWindowOptions({"-h"}).help);
  EXPECT_TRUE(ParseWindowOptions({"--version", "--window-size"}).version);
}

TEST(WindowOptions, ArgumentsThatMakeNoSenseAreUsageErrors) {
  // The size limits match those of the settings file: 319, 199 and 16385 each lie one outside. The
  // renderer's name must be in lower case.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"fullscreen"},
      {"--data"},
      {"--save-dir"},
      {"--window-size"},
      {"--window-size", "640"},
      {"--window-size", "640x"},
      {"--window-size", "x400"},
      {"--window-size", "640x400x"},
      {"--window-size", "-640x400"},
      {"--window-size", "319x200"},
      {"--window-size", "320x199"},
      {"--window-size", "16385x400"},
      {"--window-size", "99999999999x400"},
      {"--renderer"},
      {"--renderer", "opengl"},
      {"--renderer", "GPU"},
  };
  for (const auto& arguments : cases) {
    // The last argument labels a failure, since it is the faulty one or the option lacking its
    // value.
    EXPECT_THROW(ParseWindowOptions(arguments), WindowUsageError) << arguments.back();
  }
  // A capital X also separates the sides, and the smallest size itself is allowed.
  EXPECT_EQ(ParseWindowOptions({"--window-size", "320X200"}).overrides.width, 320);
}

}  // namespace
}  // namespace halfstep
