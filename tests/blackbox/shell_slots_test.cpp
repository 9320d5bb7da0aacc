// New games, the slot summary and Continue, driven only through halfstep-replay and judged by
// its dumps and by the save file it leaves.
#include <array>
#include <cstring>
#include <set>

#include "blackbox/shell_replay.h"

namespace halfstep::blackbox {
namespace {

const std::string kNewGame = kPastPictures + "down a ";
// Both scripts end in a blank so that a test can append further keys.
const std::string kContinue = kPastPictures + "a ";

// Byte offsets inside one member record, to be added to kSlotMemberAt. kExp and kExpNext are four
// bytes wide and read with Long, the others are two-byte words. LearnLevel entries start at 48, so
// entry 10 lies at 48 + 20 = 68.
enum MemberField : std::size_t {
  kStr = 18,
  kAgi = 20,
  kMaxHP = 22,
  kMaxMP = 24,
  kHP = 26,
  kMP = 28,
  kMpow = 30,
  kExp = 32,
  kExpNext = 36,
  kLevel = 40,
  kDef = 46,
  kLearn10 = 48 + 20,
  kTrainerSpell = 92,
  kPowerFactor = 94,
};

// Gold is stored as the four bytes of a float, low byte first. Copying the bits keeps the value,
// where a conversion from the integer would change it.
float GoldOf(const ShellRun& run) {
  std::uint32_t bits = static_cast<std::uint32_t>(run.Long(kSlotStateAt + 422));
  float gold = 0;
  std::memcpy(&gold, &bits, sizeof gold);
  return gold;
}

// The name field is ten characters padded with blanks and has no terminator, so the length is
// fixed here.
std::string NameOf(const ShellRun& run, int m) {
  return std::string(run.state.begin() + kSlotMemberAt[m],
                     run.state.begin() + kSlotMemberAt[m] + 10);
}

// A save file of `slots` x 1900 bytes, zero but for what a test puts in.
class SaveBytes {
 public:
  // The size is set once and the setters never grow the buffer, so each offset must lie inside it.
  // The setters return the object so that calls can be chained.
  explicit SaveBytes(std::size_t size) : bytes_(size, 0) {}
  SaveBytes& Byte(std::size_t at, std::uint8_t v) {
    bytes_.at(at) = v;
    return *this;
  }
  // Stores the low byte first, as ShellRun::Word reads it. Negative values keep their two's
  // complement form: -5 becomes FB FF and reads back as -5.
  SaveBytes& Word(std::size_t at, int v) {
    bytes_.at(at) = static_cast<std::uint8_t>(v & 0xFF);
    bytes_.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    return *this;
  }
  SaveBytes& Text(std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes_.begin() + static_cast<long>(at));
    return *this;
  }
  // A playable party in slot s: names, levels and the walker in the starting town.
  SaveBytes& Game(int s, const std::array<int, 3>& levels) {
    // Slots are numbered from 1, so slot 2 starts at byte 1900.
    std::size_t base = kSlotBytes * static_cast<std::size_t>(s - 1);
    Byte(base, 'X');
    const char* names[] = {"Memnoch   ", "Nikita    ", "Keili     "};
    for (int m = 1; m <= 3; ++m) {
      Text(base + kSlotMemberAt[m], names[m - 1]);
      Word(base + kSlotMemberAt[m] + kLevel, levels[m - 1]);
      Word(base + kSlotMemberAt[m] + kHP, 10 * m).Word(base + kSlotMemberAt[m] + kMaxHP, 30);
    }
    std::size_t pos = base + kSlotPosAt;
    Word(pos + 0, 20).Word(pos + 2, 10).Word(pos + 4, 134).Word(pos + 8, 37);
    Word(pos + 12, 20).Word(pos + 14, 10).Word(pos + 16, 2);
    std::size_t st = base + kSlotStateAt;
    Word(st + 50, 113).Word(st + 52, 120).Word(st + 54, 30).Word(st + 56, 2);
    // Item numbers start at 58 and quantities at 240, two bytes to a slot, so slot 1 uses offsets
    // 60 and 242.
    Word(st + 58 + 2, 7).Word(st + 240 + 2, 4);  // inventory slot 1: four of item 7
    Word(st + 426 + 2 * 3, 1);                   // story flag 3
    std::uint32_t gold = 0;
    float value = 1234;
    std::memcpy(&gold, &value, sizeof gold);
    // Writes the float's bits low byte first, the order GoldOf expects: byte b is the bits shifted
    // right by 8 x b.
    for (int b = 0; b < 4; ++b) Byte(st + 422 + b, static_cast<std::uint8_t>(gold >> (8 * b)));
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

using ShellNewGame = ShellReplay;

TEST_F(ShellNewGame, StartsThePartyInTheStartingTown) {
  for (int seed = 1; seed <= 8; ++seed) {
    ShellRun run = Wait(kNewGame, seed);
    // Wait has already recorded the failure and sets status to -1 when a dump has the wrong size.
    // Going on would read past a short dump, which makes at() throw.
    if (run.status != 3) continue;
    EXPECT_EQ(NameOf(run, 1), "Memnoch   ");
    EXPECT_EQ(NameOf(run, 2), "Nikita    ");
    EXPECT_EQ(NameOf(run, 3), "Keili     ");
    // The lowest and highest value allowed for each drawn statistic, both included; mpow is a
    // single number because it does not vary.
    struct Ranges {
      int str[2], agi[2], hp[2], mp[2], mpow;
    };
    const Ranges ranges[] = {{{20, 24}, {20, 24}, {15, 29}, {11, 23}, 5},
                             {{25, 29}, {15, 19}, {15, 29}, {11, 25}, 10},
                             {{10, 14}, {20, 24}, {14, 28}, {21, 35}, 15}};
    for (int m = 1; m <= 3; ++m) {
      const Ranges& r = ranges[m - 1];
      auto in = [&](int field, const int range[2]) {
        int v = run.Member(m, field);
        return v >= range[0] && v <= range[1];
      };
      EXPECT_TRUE(in(kStr, r.str)) << "member " << m << " seed " << seed;
      EXPECT_TRUE(in(kAgi, r.agi)) << "member " << m << " seed " << seed;
      EXPECT_TRUE(in(kMaxHP, r.hp)) << "member " << m << " seed " << seed;
      EXPECT_TRUE(in(kMaxMP, r.mp)) << "member " << m << " seed " << seed;
      EXPECT_EQ(run.Member(m, kHP), run.Member(m, kMaxHP));
      EXPECT_EQ(run.Member(m, kMP), run.Member(m, kMaxMP));
      EXPECT_EQ(run.Member(m, kMpow), r.mpow);
      EXPECT_EQ(run.Long(kSlotMemberAt[m] + kExp), 0);
      EXPECT_EQ(run.Long(kSlotMemberAt[m] + kExpNext), 50);
      EXPECT_EQ(run.Member(m, kLevel), 1);
      EXPECT_EQ(run.Member(m, kDef), 0);
      EXPECT_EQ(run.Member(m, kLearn10), 52);
      EXPECT_EQ(run.Member(m, kTrainerSpell), 0);
      EXPECT_EQ(run.Member(m, kPowerFactor), 1);
      // The four words between the ten-byte name and kStr at 18.
      for (std::size_t f : {10u, 12u, 14u, 16u}) EXPECT_EQ(run.Member(m, f), 0);
    }
    EXPECT_EQ(GoldOf(run), 350.0f);
    for (int k = 0; k < 25; ++k)
      EXPECT_EQ(run.Word(kSlotStateAt + 2 * k), kFixtureChestBase + k) << "chest " << k;
    EXPECT_EQ(run.Word(kSlotStateAt + 50), 113);
    EXPECT_EQ(run.Word(kSlotStateAt + 52), 123);
    EXPECT_EQ(run.Word(kSlotStateAt + 54), 26);
    EXPECT_EQ(run.Word(kSlotStateAt + 56), -1);
    struct Pos {
      std::size_t at;
      int value;
    };
    for (auto [at, value] :
         {Pos{0, 26}, Pos{2, 12}, Pos{4, 134}, Pos{8, 29}, Pos{12, 26}, Pos{14, 12}, Pos{16, 0}}) {
      EXPECT_EQ(run.Word(kSlotPosAt + at), value) << "position field at " << at;
    }
    // 91 words from offset 58 end exactly at 240, where the quantities begin, so this covers the
    // item numbers of all slots.
    for (int k = 0; k < 91; ++k) EXPECT_EQ(run.Word(kSlotStateAt + 58 + 2 * k), 0);
  }
}

// A single differing statistic in one of the six runs is enough. Equal parties collapse in the
// set, so a seed that has no effect would leave it at size 1.
TEST_F(ShellNewGame, StatisticsDifferBetweenSeeds) {
  std::set<std::vector<int>> parties;
  for (int seed = 1; seed <= 6; ++seed) {
    ShellRun run = Wait(kNewGame, seed);
    if (run.status != 3) continue;
    std::vector<int> stats;
    for (int m = 1; m <= 3; ++m)
      for (std::size_t f : {kStr, kAgi, kMaxHP, kMaxMP}) stats.push_back(run.Member(m, f));
    parties.insert(stats);
  }
  EXPECT_GT(parties.size(), 1u);
}

TEST_F(ShellNewGame, ShortChestTableIsADataError) {
  // 24 numbers, one short of the 25 chests a new game fills.
  data.WriteText("tdata.dat", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");
  // Run rather than Wait, since the program is expected to stop with status 1 before it waits for
  // a key.
  ShellRun run = Run(kNewGame);
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.errors.empty());
}

using ShellSlots = ShellReplay;

TEST_F(ShellSlots, MissingSaveFileShowsThreeEmptySlotsAndIsCreatedEmpty) {
  ShellRun run = Wait(kContinue);
  if (run.status != 3) return;
  // Columns 6 to 33 lie inside the frame's rings.
  EXPECT_EQ(run.Row(6).substr(5, 28), std::string(3, ' ') + "* Save slot 1" + std::string(12, ' '));
  EXPECT_EQ(run.Row(7).substr(5, 28), std::string(10, ' ') + "no data found" + std::string(5, ' '));
  EXPECT_EQ(run.Row(11).substr(10, 11), "Save slot 2");
  EXPECT_EQ(run.Row(12).substr(15, 13), "no data found");
  EXPECT_EQ(run.Row(16).substr(10, 11), "Save slot 3");
  EXPECT_EQ(run.Row(17).substr(15, 13), "no data found");
  EXPECT_EQ(run.CellColour(6, 11), 177);
  EXPECT_EQ(run.CellColour(17, 16), 177);
  // Column 9 holds the cursor's star, which has its own colour, while the texts checked above use
  // 177.
  EXPECT_EQ(run.CellColour(6, 9), 113);
  // Ring i lies i pixels inside the frame's edge, seen on the left side and at the bottom. The
  // colour rises by 2 a ring, from 143 at the outermost to 179 at ring 19.
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(run.Pixel(20 + i, 100), 141 + 2 * i) << "ring " << i;
    EXPECT_EQ(run.Pixel(150, 172 - i), 141 + 2 * i) << "ring " << i;
  }
  EXPECT_EQ(run.Pixel(20, 100), 0);
  // Looking at the summary is enough to create the file, and nothing is written into it.
  ASSERT_TRUE(data.Exists("savefile.dat"));
  EXPECT_TRUE(data.Read("savefile.dat").empty());
}

TEST_F(ShellSlots, SlotCursorStopsOnTheThreeHeaders) {
  struct Case {
    const char* keys;
    int row;
  };
  // The cursor does not wrap: three downs stay on row 16 and an up from the first header stays on
  // row 6. The unrelated key x moves nothing.
  for (auto [keys, row] : {Case{"", 6}, Case{"down", 11}, Case{"down down", 16}, Case{"down*3", 16},
                           Case{"down up", 6}, Case{"up", 6}, Case{"down x", 11}}) {
    ShellRun run = Wait(kContinue + keys);
    if (run.status != 3) continue;
    // Scanning all rows of column 9 also catches a star left behind at the old place.
    for (int r = 6; r <= 19; ++r)
      EXPECT_EQ(run.Row(r)[8], r == row ? '*' : ' ') << keys << " row " << r;
  }
}

TEST_F(ShellSlots, BackingOutOrAnEmptySlotReturnsToTheMenu) {
  // No save file exists here, so every slot is empty and picking one acts like backing out. The
  // capital letters must work too.
  for (const char* keys : {"s", "a", "down a", "down down a", "S", "A"}) {
    ShellRun run = Wait(kContinue + keys);
    if (run.status != 3) continue;
    EXPECT_EQ(run.Row(11).substr(14, 12), "*   Continue") << keys;
    EXPECT_EQ(run.Row(13).substr(18, 8), "End Game") << keys;
    // This word is 134 in a new game and in the saves built by SaveBytes, so 0 shows that no
    // position was loaded.
    EXPECT_EQ(run.Word(kSlotPosAt + 4), 0) << keys << ": nothing was loaded";
  }
}

TEST_F(ShellSlots, SummaryShowsNamesPaddedAndLevelsInTheNumberFormat) {
  // Slot 2 only; the file ends inside slot 2, so slot 3's marker lies beyond its end.
  data.Write("savefile.dat", SaveBytes(2 * kSlotBytes).Game(2, {1, 12, -5}).Bytes());
  ShellRun run = Wait(kContinue);
  if (run.status != 3) return;
  EXPECT_EQ(run.Row(7).substr(15, 13), "no data found");
  // Each level takes a sign place, its digits and a trailing blank: 1 prints as a blank, 1 and a
  // blank, while -5 puts its minus in the sign place.
  EXPECT_EQ(run.Row(12).substr(5, 28), std::string(7, ' ') + "Memnoch     Lvl:  1 " + " ");
  EXPECT_EQ(run.Row(13).substr(5, 28), std::string(7, ' ') + "Nikita      Lvl:  12 ");
  EXPECT_EQ(run.Row(14).substr(5, 28), std::string(7, ' ') + "Keili       Lvl: -5 " + " ");
  EXPECT_EQ(run.Row(17).substr(15, 13), "no data found");
  // Column 31 is the first digit of Nikita's level 12, so the number shares the colour of the
  // text.
  EXPECT_EQ(run.CellColour(13, 31), 177);
}

TEST_F(ShellSlots, AnyNonZeroMarkerCountsAsSaved) {
  SaveBytes save(3 * kSlotBytes);
  // The order matters: Game writes the marker X, and Byte then replaces it with 1.
  save.Game(3, {4, 5, 6}).Byte(2 * kSlotBytes, 1);
  data.Write("savefile.dat", save.Bytes());
  ShellRun run = Wait(kContinue);
  if (run.status != 3) return;
  EXPECT_EQ(run.Row(17).substr(12, 20), "Memnoch     Lvl:  4 ");
}

TEST_F(ShellSlots, ContinueLoadsEveryRecordOfTheSlot) {
  SaveBytes save(3 * kSlotBytes);
  save.Game(3, {2, 3, 4});
  // Game leaves member 0 at zero, so without this value a skipped record could pass unnoticed.
  save.Word(2 * kSlotBytes + kSlotMemberAt[0] + 40, 77);  // member 0 is loaded too
  data.Write("savefile.dat", save.Bytes());
  ShellRun run = Wait(kContinue + "down down a");
  if (run.status != 3) return;
  std::vector<std::uint8_t> slot(save.Bytes().begin() + 2 * kSlotBytes, save.Bytes().end());
  // The state dump has the layout of a slot, so the same offset is compared on both sides.
  auto same = [&](std::size_t from, std::size_t size, const char* what) {
    for (std::size_t at = from; at < from + size; ++at)
      EXPECT_EQ(run.state[at], slot[at]) << what << " byte " << at;
  };
  same(kSlotStateAt, 446, "state block");  // the countdown is drawn afresh
  same(kSlotPosAt, 10, "position block");  // the walker's drawing flips AnimFrame
  // Resumes after the word at offset 10, the one left out of the comparison.
  same(kSlotPosAt + 12, 18, "position block");
  // 96 bytes reach just past kPowerFactor, the word at 94.
  for (int m = 0; m <= 3; ++m) same(kSlotMemberAt[m], 96, "member");
  EXPECT_EQ(run.Byte(0), 'X');
}

}  // namespace
}  // namespace halfstep::blackbox
