/*
 * Checks which story points the party can get to, by building a fixture world, running the checker
 * and reading its reach result along with its violations. The unchanged world must come out clean
 * with every point reached. The other tests alter a wall, a link, a talk record or a chest and
 * expect particular points to drop out, so they mean something only while that first test passes.
 */
#include "reach.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "build.h"
#include "check.h"
#include "gamedata/fixture_world.h"

namespace halfstep {
namespace {

using fixture::Put;
using fixture::World;

CheckResult Checked(const World& world) { return CheckGamedata(Build(world.Sources()).gamedata); }

// Names must match exactly. An unknown name records a failure before returning false; otherwise a
// misspelt point would satisfy EXPECT_FALSE.
bool Reached(const CheckResult& result, const std::string& what) {
  for (const auto& point : result.reach.points) {
    if (point.what == what) return point.reached;
  }
  ADD_FAILURE() << "no story point " << what;
  return false;
}

std::string AllViolations(const CheckResult& result) {
  std::string text;
  for (const auto& v : result.violations.All()) text += v.Text() + "\n";
  return text;
}

bool Reports(const CheckResult& result, const std::string& part) {
  return AllViolations(result).find(part) != std::string::npos;
}

// The baseline for the tests below: no violations, every story point reached, and the deep water
// of area 46 counted as sailed.
TEST(Reach, TheFixtureWorldIsWholeAndClean) {
  CheckResult result = Checked(World());
  EXPECT_EQ(AllViolations(result), "");
  for (const auto& point : result.reach.points) EXPECT_TRUE(point.reached) << point.what;
  EXPECT_TRUE(result.reach.sceneReached);
  EXPECT_TRUE(result.reach.deepWaterAreas.count(46));
}

TEST(Reach, AWallRoundTheStartCutsEverythingOff) {
  World world;
  for (int col = 12; col <= 14; ++col) {
    for (int row = 5; row <= 7; ++row) {
      // Walls the eight cells around (13, 6) and leaves that one open, so the party is shut into a
      // single cell.
      if (col != 13 || row != 6) Put(world.areas[134], col, row, '#');
    }
  }
  CheckResult result = Checked(world);
  EXPECT_FALSE(Reached(result, "an inn"));
  EXPECT_FALSE(Reached(result, "chest 0 (item 71)"));
  EXPECT_FALSE(Reached(result, "the scene of the opened way"));
  EXPECT_TRUE(
      Reports(result, "zmap.map: area 134, cell (15, 4): chest 0 (item 71) cannot be reached"));
  // Area 134 stays in the set, since the party stands there even when it can go nowhere else.
  EXPECT_EQ(result.reach.areas, std::set<int>{134});
}

TEST(Reach, ATransitionIntoAWallStrandsTheParty) {
  World world;
  world.links[8] = "46 11 9 13 13 143 0 0";  // the island gate lands the party in a corner wall
  CheckResult result = Checked(world);
  EXPECT_TRUE(Reports(
      result,
      "lands the party in area 143 at position (0, 0), on tile 5 (stone wall), which blocks"));
  EXPECT_FALSE(Reached(result, "the trainer"));
}

TEST(Reach, ATollBoothThatPassesThePartyIntoAWall) {
  World world;
  // The booth itself is still reached, because only the cell where it lets the party out is
  // blocked. That separates the two story points checked below.
  Put(world.areas[136], 13, 7, '#');  // (26, 14), where the booth lets the party out
  CheckResult result = Checked(world);
  EXPECT_TRUE(Reports(result,
                      "townchek.dat record 7: area 136, position (26, 14): passing the toll booth "
                      "puts the party on tile 5 (stone wall), which blocks"));
  EXPECT_TRUE(Reached(result, "the toll booth"));
  EXPECT_FALSE(Reached(result, "the far side of the toll booth"));
}

TEST(Reach, TheBoatIsNeededAndPlacedByTheStory) {
  CheckResult placed = Checked(World());
  EXPECT_TRUE(Reached(placed, "the trainer"));

  World noWitch;
  // Points the witch's box at records 1..4 instead of 188..191. She can still be talked to, but
  // the boat never comes, so the island and its trainer are cut off.
  noWitch.talk[1] = "134 23 15 25 17 1 4";  // the witch never overhears: no boat
  noWitch.texts[1] = "Man: hello";
  noWitch.texts[4] = "Man: bye";
  CheckResult stranded = Checked(noWitch);
  EXPECT_FALSE(Reached(stranded, "the trainer"));
  EXPECT_TRUE(Reports(stranded, "area 143, cell (9, 3): a door of the trainer cannot be reached"));
  EXPECT_FALSE(stranded.reach.deepWaterAreas.count(46));
}

TEST(Reach, TheTollBoothLetsThePartyPassOnlyWithTheCoin) {
  World world;
  // Chest 0 gives item 1 instead of item 71. The toll town is still open, so the booth is reached
  // but not passed.
  world.chests[0] = "1";  // the coin chest holds a herb instead
  CheckResult result = Checked(world);
  EXPECT_TRUE(Reached(result, "the toll booth"));
  EXPECT_FALSE(Reached(result, "the far side of the toll booth"));
}

TEST(Reach, TheOpenedWayNeedsTheShard) {
  World world;
  Put(world.areas[65], 12, 1, '-');  // a floor cell opening onto a gate beyond the top wall
  Put(world.areas[65], 12, 0, '#');
  // Chest 1 gives item 1 instead of the shard, item 72, and without the shard the scene must not
  // be reached.
  world.chests[1] = "1";
  CheckResult result = Checked(world);
  EXPECT_FALSE(result.reach.sceneReached);
  EXPECT_FALSE(Reached(result, "the scene of the opened way"));
}

TEST(Reach, WalkingOffAScreenOntoAWallIsReported) {
  World world;
  // Blocks all 11 rows, so no step east from area 1 lands on open ground. The report quotes the
  // top one, position (0, 0).
  for (int row = 0; row < 11; ++row) Put(world.outdoor[1], 0, row, '^');  // area 2's left column
  CheckResult result = Checked(world);
  EXPECT_TRUE(Reports(result,
                      "zmap.map: area 2, position (0, 0): walking off area 1 lands on tile 3 "
                      "(mountain), which blocks"));
}

}  // namespace
}  // namespace halfstep
