// The data-file conventions every loader shares: number lists, image files, the gamedata
// directory's names and fixed records. Each fault is a DataError naming the file and the fault.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "data/image_file.h"
#include "data/number_list.h"
#include "support/foundation_fixture.h"

namespace halfstep {
namespace {

// Runs `read` and returns the DataError's text, or "" when nothing was thrown.
template <typename Read>
std::string DataErrorOf(Read read) {
  // Only a DataError is turned into text; any other exception escapes and fails the test. The
  // empty string for a read that succeeds contains no file name or fault, so the searches in the
  // callers fail on it.
  try {
    read();
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

TEST(NumberList, ReadsNumbersBetweenCommasBlanksAndLineEnds) {
  // The blanks before and after the comma that follows -5 make one separator, not an empty number
  // between two. The byte 0x1A right after the 6 neither spoils that number nor counts as a
  // further one.
  NumberList numbers("gamedata/test.dat", "  1,2 3\n\n4\r\n   -5 ,\t6\x1a");
  std::vector<int> read;
  for (int i = 0; i < 6; ++i) read.push_back(numbers.NextInt());
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, -5, 6}));
  EXPECT_EQ(numbers.TryNext(), std::nullopt);
}

// Ties go to the even neighbour on both sides of zero, so 2.5 gives 2 while 3.5 gives 4. Values
// beyond 16 bits stop at the nearest limit instead of wrapping: 40000 becomes 32767.
TEST(NumberList, StoresRealsIntoIntegersRoundingTiesToEven) {
  struct Case {
    const char* text;
    int stored;
  };
  for (const Case& c : std::vector<Case>{{"2.5", 2},
                                         {"3.5", 4},
                                         {"-2.5", -2},
                                         {"-3.5", -4},
                                         {"0.5", 0},
                                         {"1.5", 2},
                                         {"2.4999", 2},
                                         {"+7", 7},
                                         {"7.", 7},
                                         {".75", 1},
                                         {"1e2", 100},
                                         {"-0", 0},
                                         {"40000", 32767},
                                         {"-40000", -32768}}) {
    NumberList numbers("gamedata/test.dat", c.text);
    EXPECT_EQ(numbers.NextInt(), c.stored) << c.text;
  }
}

TEST(NumberList, ATokenThatIsNotANumberNamesTheFileAndTheToken) {
  // Some of these begin with a valid number, such as 12abc and 1-2. The token has to be judged
  // whole, or its front part would be taken for a number.
  for (const char* bad : {"abc", "1.2.3", "--1", "+", ".", "1e", "0x10", "12abc", "1-2"}) {
    NumberList numbers("gamedata/tdata.dat", std::string("4, ") + bad + ", 5");
    // The good number before the bad token is still delivered: the error comes when the bad one is
    // reached, and its position, 2, counts from 1.
    EXPECT_EQ(numbers.NextInt(), 4);
    std::string error = DataErrorOf([&] { numbers.Next(); });
    EXPECT_NE(error.find("gamedata/tdata.dat"), std::string::npos) << bad;
    EXPECT_NE(error.find("number 2 is not a number"), std::string::npos) << error;
  }
}

// The message gives how many numbers the file held, 3, not the position of the one asked for.
TEST(NumberList, AskingForMoreThanTheFileHoldsIsAnError) {
  NumberList numbers("gamedata/magic.dat", "1 2 3\n");
  for (int i = 0; i < 3; ++i) numbers.Next();
  std::string error = DataErrorOf([&] { numbers.Next(); });
  EXPECT_NE(error.find("gamedata/magic.dat"), std::string::npos);
  EXPECT_NE(error.find("ends after 3 numbers"), std::string::npos) << error;
}

TEST(ImageFile, CopiesThePayloadAndIgnoresSegmentAndOffset) {
  std::vector<std::uint8_t> payload{9, 8, 7, 6, 5};
  // The length is left at 0 here, yet byte 5 of the file below is 5: the writer takes the length
  // from the payload. It is stored low byte first, and 7 header bytes plus 5 of payload make 12.
  ImageFileHeader header{0x1234, 0x5678, 0};
  auto file = WriteImageFile(header, payload);
  ASSERT_EQ(file.size(), 12u);
  EXPECT_EQ(file[0], 0xFD);
  EXPECT_EQ(file[5], 5);
  EXPECT_EQ(file[6], 0);
  ImageFileHeader read;
  EXPECT_EQ(ReadImageFilePayload("gamedata/x.bsv", file, 5, &read), payload);
  EXPECT_EQ(read.segment, 0x1234);
  EXPECT_EQ(read.offset, 0x5678);
  // An empty payload is valid, and a payload shorter than the table is no error; only a longer one
  // is.
  EXPECT_TRUE(ReadImageFilePayload("gamedata/x.bsv", WriteImageFile({}, {}), 5).empty());
}

TEST(ImageFile, RejectsBadHeadersShortFilesAndPayloadsLongerThanTheTable) {
  // The good file is 17 bytes, 7 of header and 10 of payload. The variants depart from it in one
  // respect each, so the message can be tied to a single cause.
  auto good = WriteImageFile({}, std::vector<std::uint8_t>(10, 1));
  auto badMark = good;
  badMark[0] = 0xFE;
  auto cut = good;
  cut.resize(good.size() - 1);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    std::size_t table;
    const char* fault;
  };
  for (const Case& c : std::vector<Case>{
           {"empty", {}, 10, "too short for its 7-byte header"},
           {"six bytes", {0xFD, 0, 0, 0, 0, 0}, 10, "too short for its 7-byte header"},
           {"bad mark", badMark, 10, "bad header"},
           {"payload longer than the table", good, 9, "longer than its table of 9"},
           {"file shorter than the header says", cut, 10, "header promises 10 bytes"},
       }) {
    std::string error =
        DataErrorOf([&] { ReadImageFilePayload("gamedata/item.BSV", c.file, c.table); });
    EXPECT_NE(error.find("gamedata/item.BSV"), std::string::npos) << c.what;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
  // A payload that exactly fills the table is accepted, which fixes the limit between this and the
  // rejected table of 9.
  EXPECT_EQ(ReadImageFilePayload("gamedata/item.BSV", good, 10).size(), 10u);
}

TEST(GamedataDir, BothSeparatorsAndAnyCaseFindTheSameFile) {
  FoundationFixture fixture;
  fixture.WriteText("MiXeD.Dat", "1");
  GamedataDir data(fixture.Dir());
  EXPECT_EQ(data.Resolve("gamedata\\backend.dat"), data.Resolve("gamedata/backend.dat"));
  EXPECT_EQ(data.Resolve("gamedata/backend.dat"), fixture.Path("backend.dat"));
  // Resolve returns the name as spelt on disk, not as asked for, so the result can be opened where
  // file names are case-sensitive.
  EXPECT_EQ(data.Resolve("gamedata/mixed.dat"), fixture.Path("MiXeD.Dat"));
  EXPECT_EQ(data.ReadText("gamedata\\MIXED.DAT"), "1");
}

TEST(GamedataDir, ReadsOnlyWhatTheFileHolds) {
  FoundationFixture fixture;
  fixture.Write("rec.dat", {1, 2, 3, 4, 5, 6, 7});
  // The name starts with rec.dat so that the single file-name search at the end of the loop fits
  // this case as well as the others.
  std::filesystem::create_directory(fixture.Path("rec.dat.dir"));
  GamedataDir data(fixture.Dir());
  // Records count from 1 but offsets from 0: record 2 of size 3 covers offsets 3 to 5. The read at
  // offset 4 ends exactly with the seventh byte and is still allowed.
  EXPECT_EQ(data.ReadRecord("gamedata/rec.dat", 3, 1), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(data.ReadRecord("gamedata/rec.dat", 3, 2), (std::vector<std::uint8_t>{4, 5, 6}));
  EXPECT_EQ(data.ReadAt("gamedata/rec.dat", 4, 3, "tail"), (std::vector<std::uint8_t>{5, 6, 7}));

  struct Case {
    std::function<void()> read;
    const char* fault;
  };
  // Record 3 would need bytes 7 to 9 of a 7-byte file, and 5 + 3 passes the end by one. The offset
  // 1u << 31 does not fit a signed 32-bit integer, so it must not turn negative and slip past the
  // check. The name asked for with a backslash is still reported with a forward slash.
  for (const Case& c : std::vector<Case>{
           {[&] { data.ReadRecord("gamedata/rec.dat", 3, 3); }, "record 3 lies beyond the end"},
           {[&] { data.ReadRecord("gamedata/rec.dat", 3, 0); }, "record 0 does not exist"},
           {[&] { data.ReadAt("gamedata/rec.dat", 5, 3, "the tail"); }, "the tail lies beyond"},
           {[&] { data.ReadAt("gamedata/rec.dat", 1u << 31, 1, "far"); }, "far lies beyond"},
           {[&] { data.ReadAll("gamedata\\rec.dat.gone"); }, "is missing"},
           {[&] { data.ReadAll("gamedata/rec.dat.dir"); }, "is not a file"},
           {[&] { data.ReadAt("gamedata/rec.dat.dir", 0, 1, "a byte"); }, "is not a file"},
       }) {
    std::string error = DataErrorOf(c.read);
    EXPECT_NE(error.find("gamedata/rec.dat"), std::string::npos) << c.fault;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

// Gamedata held in memory (as the fuzzers play it) reads exactly as the same files on disk:
// the same bytes, the same names found, the same errors.
TEST(GamedataDir, FilesHeldInMemoryReadAsTheSameFilesOnDisk) {
  FoundationFixture fixture;
  fixture.Write("rec.dat", {1, 2, 3, 4, 5, 6, 7});
  fixture.WriteText("MiXeD.Dat", "12 34");
  auto files = std::make_shared<MemoryFiles>();
  // The contents are copied from the disk fixture, keyed by bare file name without the gamedata
  // prefix, so both sources start from the same bytes and the same mixed-case spelling.
  for (const char* name : {"rec.dat", "MiXeD.Dat"}) (*files)[name] = fixture.Read(name);
  const GamedataDir disk(fixture.Dir());
  const GamedataDir memory(files);

  using Read = std::function<std::string(const GamedataDir&)>;
  auto bytes = [](std::vector<std::uint8_t> b) { return std::string(b.begin(), b.end()); };
  // Bytes, sizes, answers and error texts are all brought to strings, so one comparison serves for
  // every kind of read.
  for (const Read& read : std::vector<Read>{
           [&](const GamedataDir& d) { return d.ReadText("gamedata\\mixed.DAT"); },
           [&](const GamedataDir& d) { return bytes(d.ReadRecord("gamedata/rec.dat", 3, 2)); },
           [&](const GamedataDir& d) { return bytes(d.ReadAt("gamedata/REC.dat", 4, 3, "t")); },
           [&](const GamedataDir& d) { return std::to_string(d.Size("gamedata/rec.dat")); },
           [&](const GamedataDir& d) { return std::to_string(d.Has("gamedata/mixed.dat")); },
           [&](const GamedataDir& d) { return std::to_string(d.Has("gamedata/gone.dat")); },
           [&](const GamedataDir& d) {
             // The error text itself is the result compared, so a fault in memory must be worded
             // exactly as on disk, file name included.
             return DataErrorOf([&] { d.ReadRecord("gamedata/rec.dat", 3, 3); });
           },
           [&](const GamedataDir& d) {
             return DataErrorOf([&] { d.ReadAt("gamedata/rec.dat", 1u << 31, 1, "far"); });
           },
           [&](const GamedataDir& d) {
             return DataErrorOf([&] { d.ReadAll("gamedata\\gone.dat"); });
           },
           [&](const GamedataDir& d) { return DataErrorOf([&] { d.Size("gamedata/gone.dat"); }); },
       }) {
    EXPECT_EQ(read(memory), read(disk));
  }
  // Checks the content itself, since the loop above only shows that the two sources agree with
  // each other.
  EXPECT_EQ(memory.ReadText("gamedata/MIXED.dat"), "12 34");
}

}  // namespace
}  // namespace halfstep
