// The save slots as the player meets them: the summary screen, the save dialogue, Continue, and
// save files that are short, long, damaged or cannot be written.
#include "shell/save_slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/save_file.h"
#include "shell/new_game.h"
#include "support/foundation_fixture.h"
#include "support/full_disk.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// Checks saving, the slot summary and Continue against real files in the fixture directory,
// including files that are damaged, cut short or impossible to write. PlayedGame makes a sound set
// of records and SaveSlot puts it on disk without the dialogue, so a test can alter the records or
// the bytes in between. TableSession then drives one screen directly, while RunGame plays a key
// script from the title. Many tests also compare the file's bytes before and after, since neither
// loading nor a failed save may change it.
constexpr const char* kSave = "savefile.dat";
constexpr const char* kDamaged = "This saved game is damaged";

// Rows count from 1, as on the screen, and each takes 41 characters with its newline: row 11
// starts at 410.
std::string RowOf(const Frame& frame, int r) {
  return ScreenText(frame).substr(static_cast<std::size_t>(r - 1) * 41, 40);
}

// Gives the full 40-character row with `text` starting at a column counted from 1, so column 11
// means ten leading spaces. The column must be at least 1, because the subtraction is cast to an
// unsigned size. Text past column 40 is cut off.
std::string Padded(int column, const std::string& text) {
  std::string row(static_cast<std::size_t>(column - 1), ' ');
  row += text;
  row.resize(40, ' ');
  return row;
}

// Columns 6 to 35 of a row: the inside of the summary screen's frame.
std::string Inside(const std::string& row) { return row.substr(5, 30); }

class SaveSlotsTest : public ::testing::Test {
 protected:
  // A new game on the fixture with a few things changed, as play would change them.
  SlotRecords PlayedGame() {
    // The session closes when this method returns, so the records are handed back as a value of
    // their own.
    TableSession session(fixture.Dir(), "");
    Game& g = session.game;
    StartNewGame(g);
    g.pos.Area = 7;
    // The drawn position moves along with the real one, because Continue checks that both lie on
    // the screen.
    g.pos.X = g.pos.DrawnX = 3;
    g.pos.Y = g.pos.DrawnY = 4;
    g.state.InvId[1] = 1;
    g.state.InvQty[1] = 3;
    g.state.Gold = 999;
    g.party[2].Level = 12;
    return SlotRecords{g.state, g.pos, g.party};
  }

  void SaveSlot(int s, const SlotRecords& records) {
    // WriteSlot stores values that Continue would refuse, which is how the damaged slots get into
    // the file. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(s, records));
  }

  FoundationFixture fixture;
};

TEST_F(SaveSlotsTest, SavingSlotTwoOfANewFileWritesThe3433BytesOfItsLayout) {
  TableSession session(fixture.Dir(), "down a");
  Game& g = session.game;
  StartNewGame(g);
  SaveGameDialog(g, 1);
  auto bytes = fixture.Read(kSave);
  // Slot 2 starts at 1900 and the file stops 1533 bytes into it; the last slot is not filled up to
  // its full 1900 bytes.
  ASSERT_EQ(bytes.size(), 3433u);
  auto image = SlotImage(SlotRecords{g.state, g.pos, g.party});
  EXPECT_TRUE(std::equal(bytes.begin() + 1900, bytes.end(), image.begin()));
  // The skipped slot 1 is filled with zeros. A zero marker byte means an empty slot, where a saved
  // one has 'X'.
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 1900, [](auto b) { return b == 0; }));
  EXPECT_EQ(g.display.CurrentFrame().pixels, Frame{}.pixels);  // the dialogue clears the screen
}

TEST_F(SaveSlotsTest, TheSummaryShowsEachMemberPaddedWithHisLevelAndEmptySlots) {
  SaveSlot(2, PlayedGame());
  TableSession session(fixture.Dir(), "");
  SlotMarkers markers{};
  ShowSaveSlots(session.game, markers);
  // Markers are indexed by slot number, so element 0 belongs to no slot.
  EXPECT_EQ(markers, (SlotMarkers{0, 0, 'X', 0}));
  const Frame& frame = session.game.display.CurrentFrame();
  // Slot s has its heading on row 5s + 1, with its members or the empty notice on the rows below.
  EXPECT_EQ(Inside(RowOf(frame, 6)), Inside(Padded(11, "Save slot 1")));
  EXPECT_EQ(Inside(RowOf(frame, 7)), Inside(Padded(16, "no data found")));
  EXPECT_EQ(Inside(RowOf(frame, 11)), Inside(Padded(11, "Save slot 2")));
  // The name takes ten characters. The level is printed with a leading space where a minus sign
  // would go and a space after it.
  EXPECT_EQ(Inside(RowOf(frame, 12)), Inside(Padded(13, "Memnoch     Lvl:  1 ")));
  EXPECT_EQ(Inside(RowOf(frame, 13)), Inside(Padded(13, "Nikita      Lvl:  12 ")));
  EXPECT_EQ(Inside(RowOf(frame, 14)), Inside(Padded(13, "Keili       Lvl:  1 ")));
  EXPECT_EQ(Inside(RowOf(frame, 16)), Inside(Padded(11, "Save slot 3")));
  EXPECT_EQ(Inside(RowOf(frame, 17)), Inside(Padded(16, "no data found")));
  EXPECT_EQ(session.game.display.TextColour(), 177);
  for (int r : {6, 7, 12}) {
    for (int x = 80; x < 240; ++x) {
      // 8r - 4 is a line of pixels through the middle of text row r, y 44 for row 6. Across
      // columns 11 to 30 it may hold only background and text colour.
      int p = frame.pixels[(8 * r - 4) * kScreenWidth + x];
      ASSERT_TRUE(p == 0 || p == 177) << "row " << r << " x " << x << ": " << p;
    }
  }
}

TEST_F(SaveSlotsTest, SInTheSlotChoiceNeitherSavesNorLoads) {
  TableSession saving(fixture.Dir(), "down s");
  StartNewGame(saving.game);
  SaveGameDialog(saving.game, 0);
  EXPECT_TRUE(fixture.Exists(kSave));  // created empty by the summary screen
  EXPECT_TRUE(fixture.Read(kSave).empty());

  SaveSlot(1, PlayedGame());
  auto before = fixture.Read(kSave);
  auto run = RunGame(fixture.Dir(), "x x a s");
  EXPECT_FALSE(run->programEnded);
  EXPECT_EQ(run->game.pos.Area, 0);
  // The marker on Continue shows that the title menu is back, and area 0 above shows that nothing
  // was loaded.
  EXPECT_EQ(run->Row(11).substr(14, 13), "*   Continue ");
  EXPECT_EQ(fixture.Read(kSave), before);
}

TEST_F(SaveSlotsTest, ContinueLoadsTheChosenSlotAndPlaysOnFromIt) {
  SlotRecords saved = PlayedGame();
  SlotRecords other = PlayedGame();
  // Slot 1 gets another area so that loading the wrong slot cannot pass.
  other.pos.Area = 9;
  SaveSlot(1, other);
  SaveSlot(3, saved);
  auto before = fixture.Read(kSave);
  // The two downs after Continue choose slot 3. Escape ends the program only once the map is
  // reached, so programEnded proves that play went on.
  auto run = RunGame(fixture.Dir(), "x x a down down a esc");
  ASSERT_TRUE(run->programEnded);
  const Game& g = run->game;
  EXPECT_EQ(g.party, saved.party);
  EXPECT_EQ(g.pos.Area, 7);
  EXPECT_EQ(g.pos.X, 3);
  EXPECT_EQ(g.pos.Y, 4);
  // Fields are compared singly because entering the map draws a new encounter countdown, so the
  // state no longer matches the saved one as a whole.
  EXPECT_EQ(g.state.InvId, saved.state.InvId);
  EXPECT_EQ(g.state.Gold, 999.0f);
  EXPECT_EQ(fixture.Read(kSave), before);
}

TEST_F(SaveSlotsTest, ALongFileStillLoadsAndStaysAsItWas) {
  SaveSlot(2, PlayedGame());
  auto bytes = fixture.Read(kSave);
  // The padding fills the rest of slot 2, all of slot 3 and 4300 bytes beyond the third slot's end
  // at 5700.
  bytes.resize(10000, 0x5C);
  fixture.Write(kSave, bytes);
  auto run = RunGame(fixture.Dir(), "x x a down a esc");
  EXPECT_TRUE(run->programEnded);
  EXPECT_EQ(run->game.pos.Area, 7);
  EXPECT_EQ(fixture.Read(kSave), bytes);
}

// One named change to an otherwise sound set of records. The lists of refused values and of
// accepted oddities both use it.
struct Damage {
  const char* what;
  std::function<void(SlotRecords&)> apply;
};

// Many entries sit one step outside a limit: X runs from 0 to 34, Y from 0 to 20, and a table
// index stops below its count. The walker's image number is look + facing + phase, so it is the
// sum that counts: look 0 with facing -4 is refused. NaN needs its own entry because it compares
// false with both gold limits. Object B is checked even though it lies in another area than the
// player.
const std::vector<Damage> kDamages{
    {"area 0", [](SlotRecords& r) { r.pos.Area = 0; }},
    {"an area with no map record", [](SlotRecords& r) { r.pos.Area = kFixtureAreas + 1; }},
    {"a negative area", [](SlotRecords& r) { r.pos.Area = -7; }},
    {"X off the screen", [](SlotRecords& r) { r.pos.X = 35; }},
    {"Y off the screen", [](SlotRecords& r) { r.pos.Y = -1; }},
    {"DrawnY off the screen", [](SlotRecords& r) { r.pos.DrawnY = 21; }},
    {"a walker look beyond the tile images", [](SlotRecords& r) { r.pos.WalkerLook = 60; }},
    {"a facing before the first image",
     [](SlotRecords& r) { r.pos.WalkerLook = 0, r.pos.Facing = -4; }},
    {"an animation phase beyond the images", [](SlotRecords& r) { r.pos.AnimFrame = 40; }},
    {"object A off the screen", [](SlotRecords& r) { r.pos.RideAArea = 7, r.pos.RideAX = 40; }},
    {"object B off the screen", [](SlotRecords& r) { r.pos.RideBArea = 2, r.pos.RideBY = 99; }},
    {"level 100", [](SlotRecords& r) { r.party[3].Level = 100; }},
    {"negative HP", [](SlotRecords& r) { r.party[2].HP = -1; }},
    {"negative MaxHP, which HP would be held to", [](SlotRecords& r) { r.party[3].MaxHP = -5; }},
    {"a weapon beyond the item table", [](SlotRecords& r) { r.party[2].Weapon = kItemCount; }},
    {"a negative helmet", [](SlotRecords& r) { r.party[1].Helmet = -1; }},
    {"a spell beyond the spell table", [](SlotRecords& r) { r.party[3].SpellId[10] = 20; }},
    {"an inventory item beyond the table", [](SlotRecords& r) { r.state.InvId[90] = 500; }},
    {"a chest item beyond the table", [](SlotRecords& r) { r.state.ChestItem[3] = -2; }},
    {"a text colour beyond the palette", [](SlotRecords& r) { r.state.TextColour = 256; }},
    {"a border step of 7", [](SlotRecords& r) { r.state.BorderStep = 7; }},
    {"gold that is not a number",
     [](SlotRecords& r) { r.state.Gold = std::numeric_limits<float>::quiet_NaN(); }},
    {"negative gold", [](SlotRecords& r) { r.state.Gold = -1; }},
    {"gold beyond the limit", [](SlotRecords& r) { r.state.Gold = 1e30f; }},
};

// Continue on a damaged slot 2: a short notice, back to the title menu with nothing loaded, and
// the file as it was.
void ExpectRefused(const FoundationFixture& fixture, const std::string& what) {
  auto before = fixture.Read(kSave);
  // The script always picks slot 2, so callers must put the damage there.
  auto run = RunGame(fixture.Dir(), "x x a down a");
  ASSERT_FALSE(run->programEnded) << what;
  EXPECT_EQ(RowOf(run->host.LastPresented(), 23).substr(7, 26), kDamaged) << what;
  EXPECT_EQ(run->Row(11).substr(14, 13), "*   Continue ") << what;
  // 0 is what both fields hold before any game; the saved slot would have brought area 7 and level
  // 12.
  EXPECT_EQ(run->game.pos.Area, 0) << what;
  EXPECT_EQ(run->game.party[2].Level, 0) << what;
  EXPECT_EQ(fixture.Read(kSave), before) << what;
}

TEST_F(SaveSlotsTest, ASlotWithValuesTheGameCannotUseIsRefused) {
  SlotRecords good = PlayedGame();
  for (const Damage& damage : kDamages) {
    // A fresh copy each time, so that damages do not pile up.
    SlotRecords records = good;
    damage.apply(records);
    fixture.Remove(kSave);
    SaveSlot(2, records);
    ExpectRefused(fixture, damage.what);
  }
  // The same slot undamaged plays, and so does one whose walker fields were never set: look 0
  // still names tile images, so nothing forbids it.
  fixture.Remove(kSave);
  // This shows that the refusals above come from the damage and not from the way the slots are
  // written.
  SaveSlot(2, good);
  EXPECT_TRUE(RunGame(fixture.Dir(), "x x a down a esc")->programEnded);
  good.pos.WalkerLook = good.pos.Facing = good.pos.AnimFrame = 0;
  fixture.Remove(kSave);
  SaveSlot(2, good);
  EXPECT_TRUE(RunGame(fixture.Dir(), "x x a down a esc")->programEnded);
}

// Values no screen can trip over load as they are, however odd: a stored file may hold them.
TEST_F(SaveSlotsTest, UnusualButHarmlessValuesLoadAsTheyAre) {
  // Several of these mark where the refusals stop. HP of 500 over a MaxHP of 20 is not held down,
  // and MaxMP may be negative although MaxHP may not. Gold of 10000000 loads while 1e30 is
  // refused. Facing and phase of -1 still give image 29 - 1 - 1 = 27.
  const std::vector<Damage> unusual{
      {"HP above MaxHP", [](SlotRecords& r) { r.party[1].HP = 500, r.party[1].MaxHP = 20; }},
      {"negative MP and MaxMP", [](SlotRecords& r) { r.party[2].MP = -3, r.party[2].MaxMP = -9; }},
      {"negative experience",
       [](SlotRecords& r) { r.party[3].EXP = -100, r.party[3].EXPNext = -1; }},
      {"a negative quantity", [](SlotRecords& r) { r.state.InvQty[4] = -2; }},
      {"fractional gold", [](SlotRecords& r) { r.state.Gold = 10.25f; }},
      {"gold past the limit", [](SlotRecords& r) { r.state.Gold = 10000000.0f; }},
      {"odd spell levels and trainer marks",
       [](SlotRecords& r) {
         r.party[1].LearnLevel[3] = -40, r.party[2].TrainerSpell = 7, r.party[3].PowerFactor = -2;
       }},
      {"levels of 0 and below",
       [](SlotRecords& r) { r.party[1].Level = 0, r.party[2].Level = -3; }},
      {"story flags beyond 0 and 1", [](SlotRecords& r) { r.state.StoryFlag[0] = 9; }},
      {"a facing and phase of -1", [](SlotRecords& r) { r.pos.Facing = -1, r.pos.AnimFrame = -1; }},
  };
  for (const Damage& oddity : unusual) {
    SlotRecords records = PlayedGame();
    oddity.apply(records);
    fixture.Remove(kSave);
    SaveSlot(2, records);
    auto run = RunGame(fixture.Dir(), "x x a down a esc");
    ASSERT_TRUE(run->programEnded) << oddity.what;
    EXPECT_EQ(run->game.party, records.party) << oddity.what;
    EXPECT_EQ(run->game.state.Gold, records.state.Gold) << oddity.what;
  }
}

// A map file the game cannot count areas in is the data's fault: it is named, and no saved
// game is blamed.
TEST_F(SaveSlotsTest, AMapFileThatHoldsNoAreaIsADataErrorAtContinue) {
  // The slot itself is sound and is written while the map file is still whole, so only the map can
  // cause the error.
  SaveSlot(2, PlayedGame());
  const std::vector<std::pair<const char*, std::function<void()>>> breaks{
      {"missing", [&] { fixture.Remove("zmap.map"); }},
      {"empty", [&] { fixture.Write("zmap.map", {}); }},
      {"shorter than one area", [&] { fixture.Write("zmap.map", std::vector<std::uint8_t>(455)); }},
      {"a folder", [&] { std::filesystem::create_directory(fixture.Path("zmap.map")); }},
  };
  for (const auto& [what, apply] : breaks) {
    // Clears what the previous case left, since a folder cannot be created where a file stands.
    // The first case then removes a file that is already gone.
    fixture.Remove("zmap.map");
    apply();
    // Caught by hand instead of with EXPECT_THROW, because the file named in the error has to be
    // checked too.
    try {
      RunGame(fixture.Dir(), "x x a down a");
      ADD_FAILURE() << what << ": no data error";
    } catch (const DataError& error) {
      EXPECT_EQ(error.File(), "gamedata/zmap.map") << what << ": " << error.what();
    }
  }
}

TEST_F(SaveSlotsTest, ASlotCutShortOrMarkedByHandIsRefused) {
  SaveSlot(2, PlayedGame());
  auto bytes = fixture.Read(kSave);
  // Member 1 starts at 599, so 21 bytes of its record remain. The 'X' is still there, so the slot
  // counts as used and not as empty.
  bytes.resize(1900 + 620);  // the marker and the state, but no whole member
  fixture.Write(kSave, bytes);
  ExpectRefused(fixture, "cut after the position");

  std::vector<std::uint8_t> marked(1901, 0);
  // Any marker other than zero counts as a used slot, not only 'X'.
  marked[1900] = '*';
  fixture.Write(kSave, marked);
  ExpectRefused(fixture, "a marker and nothing else");
}

TEST_F(SaveSlotsTest, ADamagedSlotStillShowsItsSummary) {
  SlotRecords records = PlayedGame();
  // The length is given because the name contains a zero byte, at which a plain literal would end.
  records.party[1].Name.Set(std::string("\x01\x02\0\xFF", 4));
  records.party[1].Level = -5;
  SaveSlot(1, records);
  TableSession session(fixture.Dir(), "");
  SlotMarkers markers{};
  ShowSaveSlots(session.game, markers);
  // The minus takes the place of the leading space, so the columns stay aligned. The text starts
  // right after the ten characters of the name.
  EXPECT_EQ(RowOf(session.game.display.CurrentFrame(), 7).substr(22, 12), "  Lvl: -5   ");
}

TEST_F(SaveSlotsTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  SaveSlot(1, PlayedGame());
  auto before = fixture.Read(kSave);
  TableSession session(fixture.Dir(), "down a");
  StartNewGame(session.game);
  {
    // 2000 bytes lie between the 1900 of slot 1 and the 3433 a file with slot 2 needs, so the
    // write fails part of the way through. The block ends the limit before the file is read back.
    FullDiskAt full(2000);  // room for slot 1, not for slot 2
    SaveGameDialog(session.game, 1);
  }
  const Frame& shown = session.host.LastPresented();
  EXPECT_EQ(RowOf(shown, 23).substr(6, 27), "The game could not be saved");
  // The notice stands below the summary's frame and leaves its rings whole: ring 7 of the
  // bottom edge runs along y 165.
  for (int x = 27; x <= 292; ++x) {
    // Ring 7 has colour 155. The notice on row 23 covers y 176 to 183, clear of this line.
    ASSERT_EQ(shown.pixels[165 * kScreenWidth + x], 141 + 2 * 7) << "x " << x;
  }
  EXPECT_EQ(fixture.Read(kSave), before);
}

TEST_F(SaveSlotsTest, ASaveFileThatIsADirectoryShowsEmptySlotsAndIsNotReplaced) {
  // The inner folder keeps the directory from being empty, since an empty one could be removed or
  // replaced by a plain file operation.
  std::filesystem::create_directories(fixture.Path(kSave) / "inside");
  TableSession session(fixture.Dir(), "a");
  StartNewGame(session.game);
  SaveGameDialog(session.game, 1);
  EXPECT_EQ(Inside(RowOf(session.host.LastPresented(), 7)), Inside(Padded(16, "no data found")));
  EXPECT_TRUE(std::filesystem::is_directory(fixture.Path(kSave) / "inside"));
  // Continue on slot 1 finds no data here either, so no game is loaded and the area stays 0.
  auto run = RunGame(fixture.Dir(), "x x a a");
  EXPECT_FALSE(run->programEnded);
  EXPECT_EQ(run->game.pos.Area, 0);
}

}  // namespace
}  // namespace halfstep
