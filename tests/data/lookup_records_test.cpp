// The look-up files: searched from the start, the first record holding the position wins, and a
// search ends at the end of the file or at its match.
#include "data/lookup_records.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace halfstep
