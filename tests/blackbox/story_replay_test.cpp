// The shipped story's key moments, played through halfstep-replay on the shipped gamedata from
// crafted saves: the lady and the witch placing the boat, boarding the boat at the pier and the
// flyer at the Eyrie, the scene of the Kingsbarrow opening the way, and the last chest ending
// the program. Each save starts from the state a new game leaves, with the walker moved beside
// the place in question.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "blackbox/world_replay.h"

namespace halfstep::blackbox {
namespace {

constexpr std::size_t kInvIdAt = kStateAt + 58;
constexpr std::size_t kInvQtyAt = kStateAt + 240;
constexpr std::size_t kChestAt = kStateAt;
constexpr std::size_t kMemberHPAt[3] = {599 + 26, 699 + 26, 799 + 26};

// A slot image to continue from, changed field by field.
class Slot {
 public:
  explicit Slot(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  Slot& At(int area, int x, int y) {
    return Pos(kArea, area).Pos(kX, x).Pos(kDrawnX, x).Pos(kY, y).Pos(kDrawnY, y);
  }
  Slot& Pos(PosField f, int v) { return Put(kPosAt + f, v); }
  Slot& Flag(int k, int v) { return Put(kStoryFlagAt + 2 * static_cast<std::size_t>(k), v); }
  Slot& Holds(int slot, int item, int quantity) {
    Put(kInvIdAt + 2 * static_cast<std::size_t>(slot), item);
    return Put(kInvQtyAt + 2 * static_cast<std::size_t>(slot), quantity);
  }
  Slot& Put(std::size_t at, int v) {
    bytes_.at(at) = static_cast<std::uint8_t>(v & 0xFF);
    bytes_.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class ShippedStory : public testing::Test {
 protected:
  ShippedStory() : dir_(std::filesystem::temp_directory_path() / ScratchName()) {
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(std::filesystem::path(HALFSTEP_BIN_DIR) / "gamedata", dir_);
    std::filesystem::remove(dir_ / "savefile.dat");
  }
  ~ShippedStory() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  Dumps Run(const std::string& keys) { return ReplayIn(dir_, keys); }
  // The state a new game leaves, as a slot to change.
  Slot NewGame() {
    Dumps d = Run(kNewGame);
    EXPECT_EQ(d.status, 3) << d.errors;
    return Slot(d.state);
  }
  // Slot 1 of the save file; the other two are empty.
  void Save(const Slot& slot) {
    std::vector<std::uint8_t> file = slot.Bytes();
    file.resize(3 * 1900, 0);
    std::ofstream(dir_ / "savefile.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }
  // Continues from `slot` with `keys`; the script is used up while the game still plays.
  Dumps Play(const Slot& slot, const std::string& keys) {
    Save(slot);
    Dumps d = Run(kContinueSlot1 + keys);
    EXPECT_EQ(d.status, 3) << keys << "\n" << d.errors;
    return d;
  }
  static std::string Row(const Dumps& d, int r) {
    return d.text.substr(static_cast<std::size_t>(r - 1) * 41, 40);
  }

 private:
  static std::string ScratchName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return "halfstep-story-" + std::to_string(getpid()) + "-" + test->name();
  }
  std::filesystem::path dir_;
};

TEST_F(ShippedStory, TheLadyAndTheWitchLeadToTheBoat) {
  // Gullhaven: the lady stands at cell (8, 4); the walker comes from the quay below her.
  Slot start = NewGame().At(137, 16, 10);
  Dumps plea = Play(start, "up");
  EXPECT_EQ(Row(plea, 4).substr(11, 16), "Lady: Since the ");
  plea = Play(start, "up a a");
  EXPECT_EQ(plea.Flag(2), 1);
  EXPECT_EQ(plea.Flag(3), 0);

  // The witch's grotto: she stands at cell (5, 2). Overheard, the party flees.
  Slot grotto = Slot(plea.state).At(67, 10, 6);
  Dumps overheard = Play(grotto, "up");
  EXPECT_EQ(Row(overheard, 4).substr(11, 16), "Witch: Soon, my ");
  overheard = Play(grotto, "up a");
  EXPECT_NE(Row(overheard, 21).find("You wisely run before you're seen"), std::string::npos);
  overheard = Play(grotto, "up a w");
  EXPECT_EQ(overheard.Flag(3), 1);
  EXPECT_EQ(Row(overheard, 21).find("You wisely run"), std::string::npos);  // the map is back

  // Back to the lady: she gives her boat, moored at (5, 11) of screen 46, and later only
  // reminds the party of it.
  Slot back = Slot(overheard.state).At(137, 16, 10);
  Dumps boat = Play(back, "up a");
  EXPECT_EQ(boat.Flag(4), 1);
  EXPECT_EQ(boat.Pos(kRideBArea), 46);
  EXPECT_EQ(boat.Pos(kRideBX), 5);
  EXPECT_EQ(boat.Pos(kRideBY), 11);
  Dumps later = Play(Slot(boat.state), "up");
  EXPECT_EQ(Row(later, 4).substr(11, 16), "Lady: The boat  ");
}

TEST_F(ShippedStory, TheBoatIsBoardedAtThePierAndLeftThere) {
  // On the west pier of screen 46, beside the boat: a step onto it boards it.
  Slot pier =
      NewGame().At(46, 6, 11).Pos(kRideBArea, 46).Pos(kRideBX, 5).Pos(kRideBY, 11).Flag(4, 1);
  Dumps sailing = Play(pier, "left left");
  EXPECT_EQ(sailing.Pos(kRideBArea), 99);
  EXPECT_EQ(sailing.Pos(kX), 4);
  Dumps landed = Play(pier, "left left right right");
  EXPECT_EQ(landed.Pos(kRideBArea), 46);
  EXPECT_EQ(landed.Pos(kRideBX), 5);
  EXPECT_EQ(landed.Pos(kRideBY), 11);
  EXPECT_EQ(landed.Pos(kX), 6);  // back on the pier
}

TEST_F(ShippedStory, SkyholdSendsTheFlyerToTheEyrieWhereItIsBoarded) {
  Dumps skyhold = Play(NewGame().At(145, 8, 20), "");
  EXPECT_EQ(skyhold.Flag(5), 1);
  EXPECT_EQ(skyhold.Pos(kRideAArea), 41);
  EXPECT_EQ(skyhold.Pos(kRideAX), 20);
  EXPECT_EQ(skyhold.Pos(kRideAY), 12);

  Slot eyrie = Slot(skyhold.state).At(41, 20, 12);
  Dumps flying = Play(eyrie, "a up*6 right*4");
  EXPECT_EQ(flying.Pos(kRideAArea), 99);
  EXPECT_EQ(flying.Pos(kX), 24);
  EXPECT_EQ(flying.Pos(kY), 6);
  Dumps landed = Play(eyrie, "a up*6 right*4 left*4 down*6 a right right");
  EXPECT_EQ(landed.Pos(kRideAArea), 41);
  EXPECT_EQ(landed.Pos(kRideAX), 20);
  EXPECT_EQ(landed.Pos(kRideAY), 12);
  EXPECT_EQ(landed.Pos(kX), 22);  // walking on from the landing
}

TEST_F(ShippedStory, TheShardOpensTheSealedWayOfTheKingsbarrow) {
  // Entering at the east door with the shard from the Tower of the Ward plays the scene.
  Slot barrow = NewGame().At(65, 34, 4).Flag(0, 1).Holds(1, 72, 1).Holds(2, 1, 3);
  Dumps scene = Play(barrow, "up*5");
  EXPECT_EQ(scene.Flag(1), 1);
  EXPECT_EQ(scene.Word(kInvIdAt + 2), 0);
  EXPECT_EQ(scene.Word(kInvQtyAt + 2), 0);
  EXPECT_EQ(scene.Word(kInvQtyAt + 4), 3);
  EXPECT_EQ(scene.Pos(kX), 24);
  EXPECT_EQ(scene.Pos(kY), 13);  // from the altar at (24, 18), five steps up

  // The opened way leads out of the top of the barrow into its depths.
  Dumps through = Play(Slot(scene.state).At(65, 24, 4), "up*5");
  EXPECT_EQ(through.Pos(kArea), 66);
}

TEST_F(ShippedStory, TheEmberCrownEndsTheProgram) {
  // At the summit of the Crown Spire, beside the crown's chest. A party at 1 HP falls quickly if
  // the Ashen King's fight is a real one; either way the ending follows.
  Slot summit = NewGame().At(96, 14, 2);
  for (std::size_t at : kMemberHPAt) summit.Put(at, 1);
  Dumps opened = Play(summit, "right");
  EXPECT_EQ(Row(opened, 4).substr(11, 16), "You have found..");
  EXPECT_EQ(Row(opened, 5).substr(12, 11), "Ember Crown");
  std::string keys = kContinueSlot1 + "right a";
  for (int i = 0; i < 600; ++i) keys += " a";
  Save(summit);
  Dumps ended = Run(keys);
  EXPECT_EQ(ended.status, 0) << ended.errors;
  EXPECT_EQ(ended.Word(kChestAt + 2 * 24), 0);
}

}  // namespace
}  // namespace halfstep::blackbox
