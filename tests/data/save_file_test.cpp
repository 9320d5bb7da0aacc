// The save file on disk: the slot layout byte for byte, files shorter or longer than three
// slots, a write that fails leaving the old file as it was, and names in the folder that a
// write must never go through.
#include "data/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "data/file_replace.h"
#include "support/foundation_fixture.h"
#include "support/full_disk.h"

namespace halfstep {
namespace {

// Relative to the fixture's folder. The tests also spell out names derived from it, such as
// savefile.dat.new and savefile.dat.tmp-..., so a new name here has to be carried over to them.
constexpr const char* kSave = "savefile.dat";

// Records in which every field is set, so a misplaced one shows.
SlotRecords SampleRecords() {
  SlotRecords r;
  for (int m = 0; m < 4; ++m) {
    PartyMember& member = r.party[m];
    // Record 0 gets an empty name, which encodes as ten blanks and not as zeros; the layout test
    // relies on that at bytes 499 to 508.
    member.Name.Set(m == 0 ? "" : "Hero " + std::to_string(m));
    member.Level = static_cast<std::int16_t>(m + 1);
    // From record 1 on the value no longer fits in 16 bits (100007, 200007, 300007), so the upper
    // half of the four-byte field is in use as well.
    member.EXP = 100000 * m + 7;
    member.LearnLevel[10] = 52;
    member.SpellId[3] = static_cast<std::int16_t>(m);
    member.PowerFactor = 1;
  }
  r.state.ChestItem[24] = 73;
  r.state.InvId[1] = 5;
  r.state.InvQty[1] = 99;
  r.state.Gold = 1234.0f;
  r.state.StoryFlag[9] = 1;
  r.state.EncounterCountdown = 17;
  r.pos.Area = 134;
  r.pos.X = 26;
  r.pos.Y = 12;
  r.pos.RideBY = 20;
  return r;
}

std::vector<std::uint8_t> SlotImageBytes() {
  auto image = SlotImage(SampleRecords());
  return std::vector<std::uint8_t>(image.begin(), image.end());
}

// The range is half-open, and bytes must hold at least `to` elements, because the iterators are
// not checked. An empty range counts as true.
bool AllBytesAre(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to,
                 std::uint8_t value) {
  return std::all_of(bytes.begin() + from, bytes.begin() + to,
                     [value](std::uint8_t b) { return b == value; });
}

// EncodeSlot writes into a buffer the caller has filled, so bytes that belong to no record must
// come through untouched. The marker is at 0, the state at 1 to 452, the position at 459 to 488,
// and the party records start every 100 bytes from 499, each 96 bytes long.
TEST(SlotLayout, RecordsGoToTheirOffsetsAndTheGapsAreNotWritten) {
  SlotRecords records = SampleRecords();
  std::array<std::uint8_t, kSlotSize> slot;
  // A filler that is neither zero, blank nor the marker, so a gap that was cleared or overwritten
  // shows.
  slot.fill(0xAA);
  EncodeSlot(records, slot);
  std::vector<std::uint8_t> bytes(slot.begin(), slot.end());

  EXPECT_EQ(bytes[0], 'X');
  std::array<std::uint8_t, StateBlock::kSize> state{};
  records.state.Encode(state);
  EXPECT_TRUE(std::equal(state.begin(), state.end(), bytes.begin() + 1));
  std::array<std::uint8_t, PositionBlock::kSize> pos{};
  records.pos.Encode(pos);
  EXPECT_TRUE(std::equal(pos.begin(), pos.end(), bytes.begin() + 459));
  for (int m = 0; m < 4; ++m) {
    std::array<std::uint8_t, PartyMember::kSize> member{};
    records.party[m].Encode(member);
    EXPECT_TRUE(std::equal(member.begin(), member.end(), bytes.begin() + 499 + 100 * m)) << m;
  }
  // Record 0 keeps the blanks of its name.
  EXPECT_TRUE(AllBytesAre(bytes, 499, 509, ' '));
  // These two runs of four zeros are written although no record covers them. The second ends at
  // 1533, which is where the written part of a slot stops.
  EXPECT_TRUE(AllBytesAre(bytes, 919, 923, 0));
  EXPECT_TRUE(AllBytesAre(bytes, 1529, 1533, 0));
  for (auto [from, to] : std::vector<std::pair<std::size_t, std::size_t>>{{453, 459},
                                                                          {489, 499},
                                                                          {595, 599},
                                                                          {695, 699},
                                                                          {795, 799},
                                                                          {895, 919},
                                                                          {923, 1529},
                                                                          {1533, 1900}}) {
    EXPECT_TRUE(AllBytesAre(bytes, from, to, 0xAA)) << "gap " << from << ".." << to;
  }
  // The gaps still hold 0xAA here, so this also shows that decoding takes nothing from them.
  EXPECT_EQ(DecodeSlot(slot), records);
}

TEST(SlotLayout, SlotImageHoldsZerosOutsideTheRecords) {
  auto image = SlotImage(SampleRecords());
  std::vector<std::uint8_t> bytes(image.begin(), image.end());
  EXPECT_EQ(bytes[0], 'X');
  EXPECT_TRUE(AllBytesAre(bytes, 453, 459, 0));
  // Spans the end of the last party record, 799 + 96 = 895, to the end of the slot, including the
  // two runs that EncodeSlot sets to zero itself.
  EXPECT_TRUE(AllBytesAre(bytes, 895, 1900, 0));
}

TEST(SaveFileOnDisk, SlotTwoOfANewFileLeavesThirtyFourHundredThirtyThreeBytes) {
  FoundationFixture fixture;
  SaveFile file(fixture.Path(kSave));
  ASSERT_TRUE(file.WriteSlot(2, SampleRecords()));
  auto bytes = fixture.Read(kSave);
  // Slot 2 starts at 1900 and its written part is 1533 bytes long, so the file ends at 3433 and
  // not at the slot's full end, 3800. The size has to be asserted first, as the iterator
  // arithmetic below depends on it.
  ASSERT_EQ(bytes.size(), 3433u);
  EXPECT_TRUE(AllBytesAre(bytes, 0, 1900, 0));
  auto image = SlotImage(SampleRecords());
  EXPECT_TRUE(std::equal(bytes.begin() + 1900, bytes.end(), image.begin()));
  auto markers = file.ReadMarkers();
  // The index is the slot number, counted from 1, so element 0 stays 0. Slot 1 lies in the
  // zero-filled stretch and slot 3 is past the end of the file; both read as not saved.
  EXPECT_EQ(markers, (std::array<std::uint8_t, 4>{0, 0, 'X', 0}));
  EXPECT_EQ(DecodeSlot(file.ReadSlot(2)), SampleRecords());
  EXPECT_FALSE(fixture.Exists("savefile.dat.new"));
}

TEST(SaveFileOnDisk, WritingOneSlotKeepsEveryOtherByte) {
  FoundationFixture fixture;
  // Three slots take 5700 bytes; the other 300 are a tail that a write must carry over too.
  std::vector<std::uint8_t> old(6000);
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7 + 1);
  fixture.Write(kSave, old);
  std::filesystem::permissions(fixture.Path(kSave), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);

  ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(2, SampleRecords()));
  EXPECT_EQ(std::filesystem::status(fixture.Path(kSave)).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  auto bytes = fixture.Read(kSave);
  ASSERT_EQ(bytes.size(), old.size());
  // Encoding over a copy of the old slot gives the expected bytes, because the gaps between the
  // records have to keep what the file held there.
  std::array<std::uint8_t, kSlotSize> expected;
  std::copy_n(old.begin() + 1900, kSlotSize, expected.begin());
  EncodeSlot(SampleRecords(), expected);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::uint8_t want = i >= 1900 && i < 3800 ? expected[i - 1900] : old[i];
    ASSERT_EQ(bytes[i], want) << "byte " << i;
  }
}

TEST(SaveFileOnDisk, MarkersAndSlotsBeyondTheEndReadAsZero) {
  FoundationFixture fixture;
  // One byte more than slot 1, so slot 2 has its first byte in the file and the other 1899 past
  // the end.
  std::vector<std::uint8_t> bytes(1901, 0);
  bytes[0] = 'X';
  bytes[1900] = 1;  // any non-zero byte marks a saved slot
  fixture.Write(kSave, bytes);
  SaveFile file(fixture.Path(kSave));
  // The marker comes back as the raw byte 1, not turned into 'X'.
  EXPECT_EQ(file.ReadMarkers(), (std::array<std::uint8_t, 4>{0, 'X', 1, 0}));
  auto slot2 = file.ReadSlot(2);
  EXPECT_EQ(slot2[0], 1);
  EXPECT_TRUE(std::all_of(slot2.begin() + 1, slot2.end(), [](std::uint8_t b) { return b == 0; }));

  fixture.Remove(kSave);
  // The same SaveFile now finds no file and reports empty slots, so it does not hold on to a file
  // opened earlier.
  EXPECT_EQ(file.ReadMarkers(), (std::array<std::uint8_t, 4>{}));
  file.EnsureExists();
  EXPECT_TRUE(fixture.Exists(kSave));
  EXPECT_TRUE(fixture.Read(kSave).empty());
}

// The names in the save file's folder that saving writes through.
std::vector<std::string> Temporaries(const FoundationFixture& fixture) {
  std::vector<std::string> found;
  // The iterator visits entries in no fixed order; the tests expect at most one name, so the
  // result is not sorted.
  for (const auto& entry : std::filesystem::directory_iterator(fixture.Dir())) {
    std::string name = entry.path().filename().string();
    if (IsTemporaryOf(fixture.Path(kSave), name)) found.push_back(name);
  }
  return found;
}

TEST(SaveFileOnDisk, AFailedWriteLeavesTheOldFileAsItWas) {
  FoundationFixture fixture;
  SaveFile file(fixture.Path(kSave));
  ASSERT_TRUE(file.WriteSlot(1, SampleRecords()));
  auto before = fixture.Read(kSave);

  SlotRecords other = SampleRecords();
  other.pos.Area = 1;
  {
    // The file is 1533 bytes long, so the limit is 1633, while slot 3 would take it to 3800 + 1533
    // = 5333. The inner block destroys the guard before the folder is inspected.
    FullDiskAt full(before.size() + 100);  // slot 3 needs more than that
    EXPECT_FALSE(file.WriteSlot(3, other));
  }
  EXPECT_EQ(fixture.Read(kSave), before);
  EXPECT_TRUE(Temporaries(fixture).empty());
}

TEST(SaveFileOnDisk, NoNameInTheFolderIsWrittenThrough) {
  FoundationFixture fixture;
  fixture.WriteText("victim", "not a save file");
  auto victim = fixture.Read("victim");
  // What earlier versions wrote through, and what a careless or hostile user leaves there.
  std::filesystem::create_symlink(fixture.Path("victim"), fixture.Path("savefile.dat.new"));
  // Writing through the planted link would overwrite victim. The save must end as a regular file
  // of its own, with victim unchanged.
  ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(1, SampleRecords()));
  EXPECT_FALSE(std::filesystem::is_symlink(fixture.Path(kSave)));
  EXPECT_EQ(fixture.Read(kSave).size(), kSlotWrittenEnd);
  EXPECT_EQ(fixture.Read("victim"), victim);

  fixture.Remove(kSave);
  // Now the name is taken by a directory that is not empty, which a plain remove cannot delete.
  // The save still has to succeed and leave the directory in place.
  std::filesystem::create_directories(fixture.Path("savefile.dat.new") / "busy");
  ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(2, SampleRecords()));
  EXPECT_EQ(DecodeSlot(SaveFile(fixture.Path(kSave)).ReadSlot(2)), SampleRecords());
  EXPECT_TRUE(std::filesystem::is_directory(fixture.Path("savefile.dat.new") / "busy"));
}

TEST(SaveFileOnDisk, ASymlinkedSaveFileIsWrittenAtItsTarget) {
  FoundationFixture fixture;
  std::filesystem::create_directory(fixture.Path("elsewhere"));
  // A relative link target is resolved from the link's own folder. The first write has to create
  // the target, the second to update it, and neither may replace the link with a file.
  std::filesystem::create_symlink("elsewhere/slots.dat", fixture.Path(kSave));  // not there yet
  SaveFile file(fixture.Path(kSave));
  ASSERT_TRUE(file.WriteSlot(1, SampleRecords()));
  ASSERT_TRUE(file.WriteSlot(2, SampleRecords()));
  EXPECT_TRUE(std::filesystem::is_symlink(fixture.Path(kSave)));
  EXPECT_EQ(fixture.Read("elsewhere/slots.dat").size(), kSlotSize + kSlotWrittenEnd);
  EXPECT_EQ(file.ReadMarkers(), (std::array<std::uint8_t, 4>{0, 'X', 'X', 0}));
}

TEST(SaveFileOnDisk, TemporariesOfEarlierRunsAreRemovedAndALiveOneIsKept) {
  FoundationFixture fixture;
  pid_t gone = fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test process.
  if (gone == 0) _exit(0);
  // Until it is reaped, the finished child keeps its process number and could still pass for a
  // running one.
  waitpid(gone, nullptr, 0);
  const std::string dead = "savefile.dat.tmp-" + std::to_string(gone) + "-0123456789ab";
  const std::string live = "savefile.dat.tmp-1-0123456789ab";  // process 1 always runs
  for (const std::string& name : {dead, live, std::string("savefile.dat.new")}) {
    fixture.WriteText(name, "part of a save");
  }
  fixture.WriteText("savefile.dat.newer", "not a temporary");
  ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(1, SampleRecords()));
  // The process number inside the name decides: the dead process's file goes, the one naming
  // process 1 stays. The old .new name goes as well, while savefile.dat.newer merely starts like
  // it and is kept.
  EXPECT_EQ(Temporaries(fixture), std::vector<std::string>{live});
  EXPECT_TRUE(fixture.Exists("savefile.dat.newer"));
}

TEST(SaveFileOnDisk, OnlyTheSlotsOfAHugeFileAreRead) {
  FoundationFixture fixture;
  fixture.Write(kSave, SlotImageBytes());
  {
    UniqueFd file(open(fixture.Path(kSave).c_str(), O_WRONLY));
    // 64 GiB, almost all of it a hole: reading it whole would not fit in memory.
    if (ftruncate(file.Get(), off_t{1} << 36) != 0) GTEST_SKIP() << "no room for a sparse file";
  }
  SaveFile file(fixture.Path(kSave));
  EXPECT_EQ(file.ReadMarkers(), (std::array<std::uint8_t, 4>{0, 'X', 0, 0}));
  EXPECT_EQ(DecodeSlot(file.ReadSlot(1)), SampleRecords());
}

TEST(SaveFileOnDisk, ASaveFileThatIsNotAFileIsLeftAlone) {
  FoundationFixture fixture;
  std::filesystem::create_directory(fixture.Path(kSave));
  SaveFile file(fixture.Path(kSave));
  // Neither the write nor the read may throw: the write reports false and the markers read as
  // zero.
  EXPECT_FALSE(file.WriteSlot(2, SampleRecords()));
  EXPECT_TRUE(std::filesystem::is_directory(fixture.Path(kSave)));
  EXPECT_EQ(file.ReadMarkers(), (std::array<std::uint8_t, 4>{}));
}

TEST(SaveFileOnDisk, ALeftoverTemporaryFileDoesNotGetInTheWay) {
  FoundationFixture fixture;
  fixture.WriteText("savefile.dat.new", "left by a save that was killed");
  ASSERT_TRUE(SaveFile(fixture.Path(kSave)).WriteSlot(1, SampleRecords()));
  EXPECT_EQ(fixture.Read(kSave).size(), kSlotWrittenEnd);
  EXPECT_FALSE(fixture.Exists("savefile.dat.new"));
}

// A save killed at random moments, again and again: whatever the moment, the file is the old
// one or the new one, byte for byte, and the next save clears what the killed ones left.
TEST(SaveFileOnDisk, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  FoundationFixture fixture;
  std::vector<std::uint8_t> start(3 * kSlotSize + 200000);  // a long tail makes a write slow
  // The pattern repeats every 251 bytes, which fits no power-of-two block size, so a block that is
  // missing or out of place changes the content.
  for (std::size_t i = 0; i < start.size(); ++i) start[i] = static_cast<std::uint8_t>(i % 251);
  fixture.Write(kSave, start);
  SaveFile file(fixture.Path(kSave));
  SlotRecords first = SampleRecords();
  SlotRecords second = SampleRecords();
  second.pos.Area = 1;
  second.party[2].Name.Set("Other");
  // Both saves go to the same slot, so from here on the file has just two valid contents, and the
  // child switches between them.
  ASSERT_TRUE(file.WriteSlot(2, first));
  auto oldBytes = fixture.Read(kSave);
  ASSERT_TRUE(file.WriteSlot(2, second));
  auto newBytes = fixture.Read(kSave);
  ASSERT_NE(oldBytes, newBytes);

  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  for (int round = 0; round < 60; ++round) {
    pid_t saver = fork();
    // Has to stop the test before the kill below: a failed fork gives -1, and kill(-1, SIGKILL)
    // signals every process this user may signal.
    ASSERT_GE(saver, 0);
    // The child never leaves this loop, so it cannot run on into the checks; SIGKILL cannot be
    // caught, so it gets no chance to tidy up either.
    if (saver == 0) {
      for (;;) {
        file.WriteSlot(2, first);
        file.WriteSlot(2, second);
      }
    }
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    kill(saver, SIGKILL);
    // Waiting makes sure the child has stopped writing before the file is read, and frees its
    // process number so that a later save can tell that its temporary is abandoned.
    waitpid(saver, nullptr, 0);
    auto now = fixture.Read(kSave);
    ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size();
  }
  ASSERT_TRUE(file.WriteSlot(2, second));
  EXPECT_EQ(fixture.Read(kSave), newBytes);
  EXPECT_TRUE(Temporaries(fixture).empty());
}

}  // namespace
}  // namespace halfstep
