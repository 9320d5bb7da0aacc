// The look-up files: searched from the start, the first record holding the position wins, and a
// search ends at the end of the file or at its match.
#include "data/lookup_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "support/foundation_fixture.h"

namespace halfstep {
namespace {

TEST(LookupRecords, TheFirstRecordHoldingThePositionWinsAndEdgesCountAsInside) {
  FoundationFixture fixture;
  fixture.WriteText("townchek.dat",
                    "135 0 0 34 20 1 2 3\n"    // another area
                    "134 10 4 12 6 47 80 0\n"  // the match, by its corner
                    "134 0 0 34 20 9 9 9\n");  // also holds it, but comes later
  GamedataDir data(fixture.Dir());
  auto found = FindTownRecord(data, 134, 12, 6);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->V1, 47);
  EXPECT_EQ(found->V2, 80);
  EXPECT_EQ(FindTownRecord(data, 136, 1, 1), std::nullopt);
}

TEST(LookupRecords, ASearchStopsAtItsMatchAndAtTheEndOfTheFile) {
  FoundationFixture fixture;
  // Nothing after the matching record is read; a partial record at the end ends the search.
  fixture.WriteText("talk.dat", "65 1 1 3 3 163 8\nnot numbers at all");
  fixture.WriteText("tbox.dat", "65 1 1 3 3 2.5\n65 5 5");
  GamedataDir data(fixture.Dir());
  auto talk = FindTalkRecord(data, 65, 2, 2);
  ASSERT_TRUE(talk.has_value());
  EXPECT_EQ(talk->Start, 163);
  EXPECT_THROW(FindTalkRecord(data, 65, 9, 9), DataError);  // the search reaches the bad text
  EXPECT_EQ(FindChestBoxRecord(data, 65, 5, 5), std::nullopt);
  EXPECT_DOUBLE_EQ(FindChestBoxRecord(data, 65, 1, 3)->Chest, 2.5);
}

// Each look-up file is checked whole when the game starts, so a broken one is named before
// the first door, person or chest rather than silently never matching.
TEST(LookupRecords, AFileWhoseNumbersDoNotFillWholeRecordsStopsTheGameAtStartUp) {
  struct Case {
    const char* file;
    const char* text;
    const char* problem;  // empty: the file is fine
  };
  const std::vector<Case> cases{
      {"townchek.dat", "1 0 0 34 20 2 80 80\n1 0 0 34", "holds 1 whole records and 4 numbers more"},
      {"talk.dat", "65 1 1 3 3 163", "holds 0 whole records and 6 numbers more"},
      {"tbox.dat", "65 1 1 3 3 2\n65 5 5 5 5 x", "number 12 is not a number"},
      {"tbox.dat", "65 1 1 3 3 2\n65 5 5 5 5 3.5\n", ""},
      {"talk.dat", "", ""},  // nothing to look up is whole
  };
  for (const Case& c : cases) {
    FoundationFixture fixture;
    fixture.WriteText(c.file, c.text);
    std::string label = std::string("gamedata/") + c.file;
    if (*c.problem == 0) {
      EXPECT_NO_THROW(CheckLookupFiles(GamedataDir(fixture.Dir()))) << c.file << ": " << c.text;
      continue;
    }
    try {
      RunGame(fixture.Dir(), "");  // not a key pressed: the title has not even been shown
      ADD_FAILURE() << c.text << ": no data error";
    } catch (const DataError& error) {
      EXPECT_EQ(error.File(), label);
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
  }
  FoundationFixture missing;
  missing.Remove("tbox.dat");  // reported by the first search, as any file is when it is read
  EXPECT_NO_THROW(CheckLookupFiles(GamedataDir(missing.Dir())));
}

}  // namespace
}  // namespace halfstep
