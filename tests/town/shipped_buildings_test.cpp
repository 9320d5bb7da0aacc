// Every building of the shipped towns, entered as a player enters it: through halfstep-replay on
// the shipped gamedata, from a saved game that stands the party below the door.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "blackbox/world_replay.h"
#include "data/gamedata_dir.h"
#include "data/map_file.h"
#include "data/save_file.h"
#include "data/store_records.h"

namespace halfstep::blackbox {
namespace {

enum class Building { Inn, Store, Trainer, TollBooth };

struct Door {
  int area, col, row;  // the door's cell
  Building building;
  int store;  // the store it opens
};

// Every door of every town, as the maps and the town records lay them out.
const std::vector<Door> kDoors{
    {134, 2, 2, Building::Store, 1},   {134, 9, 2, Building::Inn, 0},
    {134, 14, 2, Building::Store, 2},  {135, 3, 2, Building::Store, 3},
    {135, 13, 2, Building::Inn, 0},    {136, 2, 3, Building::Inn, 0},
    {136, 6, 3, Building::Store, 4},   {136, 10, 3, Building::Store, 6},
    {136, 14, 3, Building::Store, 7},  {136, 12, 6, Building::Store, 8},
    {136, 2, 7, Building::Store, 5},   {136, 16, 7, Building::TollBooth, 0},
    {137, 10, 2, Building::Inn, 0},    {137, 14, 7, Building::Store, 9},
    {138, 2, 2, Building::Store, 10},  {138, 8, 2, Building::Inn, 0},
    {138, 14, 2, Building::Store, 11}, {139, 5, 2, Building::Inn, 0},
    {139, 14, 2, Building::Store, 12}, {140, 2, 2, Building::Store, 13},
    {140, 15, 2, Building::Store, 14}, {140, 2, 6, Building::Inn, 0},
    {141, 3, 3, Building::Store, 15},  {141, 14, 3, Building::Inn, 0},
    {142, 2, 2, Building::Store, 16},  {142, 9, 2, Building::Store, 17},
    {142, 3, 6, Building::Inn, 0},     {143, 8, 4, Building::Trainer, 0},
    {143, 9, 4, Building::Trainer, 0}, {144, 3, 3, Building::Store, 18},
    {144, 12, 3, Building::Store, 18}, {144, 7, 4, Building::Store, 18},
    {144, 8, 4, Building::Store, 18},  {145, 3, 2, Building::Store, 19},
    {145, 15, 2, Building::Store, 20}, {145, 4, 6, Building::Inn, 0},
};

constexpr int kFirstTown = 134, kLastTown = 145;
constexpr int kDoorTile = 14;
constexpr int kCoin = 71;

std::filesystem::path ShippedGamedata() {
  return std::filesystem::path(HALFSTEP_BIN_DIR) / "gamedata";
}

// A copy of the shipped gamedata in a scratch directory of its own, for the save file.
class ShippedCopy {
 public:
  ShippedCopy() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("halfstep-shipped-" + std::to_string(getpid()) + "-" + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(ShippedGamedata(), dir_, std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir_ / "savefile.dat");
  }
  ~ShippedCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::filesystem::path& Dir() const { return dir_; }

  Dumps Run(const std::string& keys) const {
    auto out = [&](const char* name) { return (dir_ / name).string(); };
    std::string command = std::string("'") + HALFSTEP_BIN_DIR + "/halfstep-replay' --data '" +
                          dir_.string() + "' --seed 1 --keys '" + keys + "' --dump-state '" +
                          out("o-state") + "' --dump-text '" + out("o-text") + "' >/dev/null 2>'" +
                          out("o-err") + "'";
    int raw = std::system(command.c_str());
    Dumps d;
    d.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    d.errors = ReadFileText(out("o-err"));
    std::string state = ReadFileText(out("o-state"));
    d.state.assign(state.begin(), state.end());
    d.text = ReadFileText(out("o-text"));
    return d;
  }

  // Slot 1 holds `records`.
  void Save(const SlotRecords& records) const {
    auto image = SlotImage(records);
    std::ofstream(dir_ / "savefile.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
  }

 private:
  std::filesystem::path dir_;
};

std::string TextRow(const Dumps& d, int row) {
  return d.text.substr(static_cast<std::size_t>(row - 1) * 41, 40);
}

// The party of a new game, standing on the cell below a door.
SlotRecords BelowTheDoor(const SlotRecords& newGame, const Door& door, bool withCoin) {
  SlotRecords r = newGame;
  PositionBlock& p = r.pos;
  p.Area = static_cast<std::int16_t>(door.area);
  p.X = p.DrawnX = static_cast<std::int16_t>(2 * door.col);
  p.Y = p.DrawnY = static_cast<std::int16_t>(2 * door.row + 2);
  p.LastTile = 0;
  if (withCoin) {
    r.state.InvId[80] = kCoin;
    r.state.InvQty[80] = 1;
  }
  return r;
}

// Up from the cell below reaches a door on an even row in one half-step and one on an odd row
// in two (a half-step position belongs to the even row of the two it lies between). The second
// "up" of a door on an even row goes to the building, where it changes nothing.
const std::string kWalkIn = kContinueSlot1 + "up up ";
int EntryY(const Door& door) { return door.row % 2 == 0 ? 2 * door.row + 1 : 2 * door.row; }

std::string LeaveKeys(Building b) {
  switch (b) {
    case Building::Store:
      return "s x";  // leave from the front, then the key that ends the visit
    case Building::Inn:
      return "s w";
    default:
      return "w";
  }
}

class ShippedBuildings : public ::testing::Test {
 protected:
  void SetUp() override {
    Dumps fresh = copy.Run(kNewGame);
    ASSERT_EQ(fresh.status, 3) << fresh.errors;
    ASSERT_EQ(fresh.state.size(), kSlotSize);
    newGame = DecodeSlot(std::span<const std::uint8_t, kSlotSize>(fresh.state.data(), kSlotSize));
  }

  ShippedCopy copy;
  SlotRecords newGame;
};

TEST_F(ShippedBuildings, TheTableHoldsEveryDoorOfEveryTown) {
  GamedataDir data(ShippedGamedata());
  std::set<std::pair<int, int>> listed, mapped;
  for (const Door& door : kDoors) listed.insert({door.area, door.col * 100 + door.row});
  for (int area = kFirstTown; area <= kLastTown; ++area) {
    auto bytes = data.ReadRecord(kMapFile, MapRecord::kSize, area);
    auto map = MapRecord::Decode(
        std::span<const std::uint8_t, MapRecord::kSize>(bytes.data(), MapRecord::kSize));
    for (int col = 0; col < MapRecord::kVisibleColumns; ++col) {
      for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
        if (map.Cell(col, row) == kDoorTile) mapped.insert({area, col * 100 + row});
      }
    }
  }
  EXPECT_EQ(listed, mapped);
}

TEST_F(ShippedBuildings, EveryDoorOpensItsBuildingAndLeavingStandsThePartyBelowIt) {
  GamedataDir data(copy.Dir());
  for (const Door& door : kDoors) {
    SCOPED_TRACE("area " + std::to_string(door.area) + " door (" + std::to_string(door.col) + ", " +
                 std::to_string(door.row) + ")");
    copy.Save(BelowTheDoor(newGame, door, false));
    Dumps inside = copy.Run(kWalkIn);
    ASSERT_EQ(inside.status, 3) << inside.errors;
    switch (door.building) {
      case Building::Inn: {
        EXPECT_EQ(TextRow(inside, 4).substr(11, 17), "Welcome to my Inn");
        std::string price = " " + std::to_string((door.area - 130) * 15) + " ";
        EXPECT_EQ(TextRow(inside, 7).substr(14, 8 + price.size()), "Rest - $" + price);
        break;
      }
      case Building::Store: {
        auto bytes = data.ReadRecord(kStoreGreetingFile, StoreGreeting::kSize, door.store);
        auto greeting = StoreGreeting::Decode(std::span<const std::uint8_t, StoreGreeting::kSize>(
            bytes.data(), StoreGreeting::kSize));
        EXPECT_EQ(TextRow(inside, 4).substr(10, 19), greeting.Heading.Full());
        EXPECT_EQ(TextRow(inside, 9).substr(12, 11), "* Buy stuff");
        break;
      }
      case Building::Trainer:
        EXPECT_EQ(TextRow(inside, 3).substr(10, 18), "You have come wise");
        break;
      case Building::TollBooth:
        EXPECT_EQ(TextRow(inside, 5).substr(13, 13), "You need the ");
        break;
    }
    Dumps left = copy.Run(kWalkIn + LeaveKeys(door.building));
    ASSERT_EQ(left.status, 3) << left.errors;
    EXPECT_EQ(left.Pos(kArea), door.area);
    EXPECT_EQ(left.Pos(kX), 2 * door.col);
    EXPECT_EQ(left.Pos(kY), EntryY(door) + 1);
    // The map is back: no text of the building is left on the screen.
    EXPECT_TRUE(std::none_of(left.text.begin(), left.text.end(), ::isalpha)) << left.text;
  }
}

TEST_F(ShippedBuildings, TheMonsterCoinTakesThePartyThroughTheTollBooth) {
  const Door booth{136, 16, 7, Building::TollBooth, 0};
  copy.Save(BelowTheDoor(newGame, booth, true));
  Dumps inside = copy.Run(kWalkIn);
  ASSERT_EQ(inside.status, 3) << inside.errors;
  EXPECT_EQ(TextRow(inside, 5).substr(13, 13), "You have the ");
  Dumps through = copy.Run(kWalkIn + "w");
  ASSERT_EQ(through.status, 3) << through.errors;
  EXPECT_EQ(through.Pos(kArea), 136);
  EXPECT_EQ(through.Pos(kX), 26);
  EXPECT_EQ(through.Pos(kY), 14);
  EXPECT_EQ(through.Word(kStateAt + 58 + 2 * 80), kCoin);  // the coin stays
}

}  // namespace
}  // namespace halfstep::blackbox
