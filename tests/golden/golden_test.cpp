// Golden text dumps of the screens whose layout matters. A dump changes only on purpose: run
// the tests with HALFSTEP_UPDATE_GOLDEN=1 to write the new screens, then read the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/save_file.h"
#include "shell/new_game.h"
#include "shell/save_slots.h"
#include "support/foundation_fixture.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// Finds the dumps beside this source file through __FILE__, so the path known at compile time must
// still lead there when the tests run.
std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / name;
}

// With the variable set, even to 0, the new text is written and nothing is compared, so such a run
// passes whatever the screen shows.
void ExpectGolden(const std::string& name, const std::string& text) {
  std::filesystem::path path = GoldenPath(name);
  if (std::getenv("HALFSTEP_UPDATE_GOLDEN") != nullptr) {
    // Binary mode here and in the read below keeps line ends as they are, so the comparison is
    // byte for byte on every platform.
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  // Stops before the comparison when there is no dump, so a missing file is not shown as a
  // difference from empty text.
  ASSERT_TRUE(in) << path << " is missing; run with HALFSTEP_UPDATE_GOLDEN=1 to write it";
  std::string golden(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(text, golden) << "the screen differs from " << path;
}

TEST(GoldenScreens, TheFirstTitlePicture) {
  FoundationFixture fixture;
  ExpectGolden("title_picture.txt", RunGame(fixture.Dir(), "")->Text());
}

TEST(GoldenScreens, TheTitleMenu) {
  FoundationFixture fixture;
  ExpectGolden("title_menu.txt", RunGame(fixture.Dir(), "x x down")->Text());
}

TEST(GoldenScreens, TheSlotSummaryWithOneSavedGame) {
  FoundationFixture fixture;
  {
    // The inner block ends this session before the game is run again, so what the second run shows
    // comes from the save file and not from memory left over.
    TableSession session(fixture.Dir(), "");
    StartNewGame(session.game);
    // Gives one member a two-digit level, so the dump also fixes how the wider number lines up.
    session.game.party[3].Level = 99;
    ASSERT_TRUE(
        SaveFile(fixture.Path("savefile.dat"))
            .WriteSlot(3, SlotRecords{session.game.state, session.game.pos, session.game.party}));
  }
  auto run = RunGame(fixture.Dir(), "x x a down");
  ExpectGolden("save_slots.txt", run->Text());
}

}  // namespace
}  // namespace halfstep
