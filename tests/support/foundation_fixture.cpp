/*
 * Writes a complete set of game data files into a scratch directory and runs the game on them with
 * scripted keys. The FoundationFixture constructor lays down every file; a test may then replace
 * or remove some before it starts a run, and must do so while the fixture lives, since its
 * destructor deletes the directory. RunGame drives the whole program and turns the exception that
 * stops it into a flag, while TableSession only loads tables. File contents follow simple
 * formulas, so tests can compute the expected values.
 */
#include "support/foundation_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/bytes.h"
#include "data/image_file.h"
#include "shell/program.h"
#include "shell/tables.h"
#include "ui/screen_text.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr std::size_t kDescriptionWidth = 32;
constexpr std::uint16_t kTableSegment = 0xA000;  // what a header names; the game ignores it

// The process id keeps test processes running side by side apart, and the atomic counter does the
// same for fixtures within one process.
std::filesystem::path FreshScratchDir() {
  static std::atomic<int> made{0};
  std::string name =
      "halfstep-foundation-" + std::to_string(getpid()) + "-" + std::to_string(made.fetch_add(1));
  std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  // Process ids get reused, so a directory of the same name may be left from a run that never
  // cleaned up; its files must not leak into this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Packs the records back to back from index 0 behind an image file header, so a record's position
// in the vector is its id in the file. Record 0 must be present even if unused.
template <typename Record>
std::vector<std::uint8_t> TableFile(const std::vector<Record>& records) {
  std::vector<std::uint8_t> payload(records.size() * Record::kSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].Encode(
        std::span<std::uint8_t, Record::kSize>(payload.data() + i * Record::kSize, Record::kSize));
  }
  return WriteImageFile({kTableSegment, 0, 0}, payload);
}

// Commas, blanks and line ends of both kinds, as hand-written number lists mix them.
std::string PaletteText() {
  std::ostringstream text;
  for (int k = 0; k < 256; ++k) {
    auto [r, g, b] = FixturePaletteTriple(k);
    // The separators vary with k: entry 0 gives "0 0,0" and a bare line feed, entry 1 gives "1,
    // 0,3" with a carriage return before it.
    text << r << (k % 2 ? ", " : " ") << g << "," << b << (k % 3 ? "\r\n" : "\n");
  }
  text << kFixtureLastTriple[0] << " " << kFixtureLastTriple[1] << " " << kFixtureLastTriple[2]
       << "\n";
  return text.str();
}

// Chest k holds item k + 40; what follows the 25th number is never read.
std::string ChestText() {
  std::ostringstream text;
  for (int k = 0; k < kChestCount; ++k) text << kFixtureChestBase + k << (k % 5 == 4 ? "\n" : ", ");
  text << "not read\n";
  return text.str();
}

std::string DescriptionRecord(const std::string& line) {
  std::string record = line;
  // Pads a short line with blanks and cuts a long one, because records are found by position and
  // one wrong length would shift all that follow.
  record.resize(kDescriptionWidth, ' ');
  return record;
}

// Record 2i and 2i + 1 are item i's two lines; record 1 is never read.
std::vector<std::uint8_t> DescriptionFile() {
  std::string text = DescriptionRecord("never read");
  // Starting at item 1 after a single filler record is what puts item i at record 2i: item 3 has
  // records 6 and 7, at byte offsets 160 and 192.
  for (int item = 1; item < kItemCount; ++item) {
    text += DescriptionRecord("About item " + std::to_string(item));
    text += DescriptionRecord("More on item " + std::to_string(item));
  }
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> TileFile() {
  std::vector<std::uint8_t> table(kTileTableSize, 0);
  for (int k = 0; k < kTileImageCount; ++k) {
    std::vector<std::uint8_t> pixels(kTileSize * kTileSize, static_cast<std::uint8_t>(20 + k));
    auto block = MakeImageBlock(kTileSize, kTileSize, pixels);
    // Blocks start a full slot apart whatever their own length, and the rest of a slot stays zero.
    // A block must not be longer than its slot, or it would run into the next tile.
    std::copy(block.begin(), block.end(), table.begin() + k * kTileImageSlot);
  }
  return WriteImageFile({kTableSegment, 0, 0}, table);
}

}  // namespace

// Each picture owns a band of 16 values, one per row modulo 16, and bands start 19 apart so they
// cannot overlap: picture 3 uses 58 to 73, picture 5 uses 96 to 111. The last picture, 12, ends at
// 244, which leaves 0 and the gap byte free.
std::uint8_t FixturePicturePixel(int picture, std::size_t k) {
  return static_cast<std::uint8_t>(1 + picture * 19 + (k / kScreenWidth) % 16);
}

// The three parts differ so that swapped channels are noticed, and each stays within 0 to 63.
// Entry 100 gives 36, 25 and 44.
std::array<int, 3> FixturePaletteTriple(int entry) {
  return {entry % 64, (entry / 4) % 64, (entry * 3) % 64};
}

// The fields use different divisors so that a mixed-up field is likely to show: item 7 costs 70,
// has kind 3, wear class 1, power 7 to 12 and defence 3. Items 0 to 2 get other names afterwards
// but keep their computed numbers.
std::vector<ItemDef> FixtureItems() {
  std::vector<ItemDef> items(kItemCount);
  for (int id = 0; id < kItemCount; ++id) {
    ItemDef& item = items[id];
    item.Name.Set("Item " + std::to_string(id));
    item.Price = 10 * id;
    item.Kind = static_cast<std::int16_t>(1 + id % 5);
    item.WearClass = static_cast<std::int16_t>(id % 6);
    item.PowerMin = static_cast<std::int16_t>(id);
    item.PowerMax = static_cast<std::int16_t>(id + 5);
    item.Defence = static_cast<std::int16_t>(id % 4);
  }
  items[0].Name.Set("empty");
  items[1].Name.Set("Herb");
  items[2].Name.Set("Sixteen Letters!");  // fills its field with no blank after it
  return items;
}

std::vector<SpellDef> FixtureSpells() {
  // Entry 0 keeps its default values but still takes up a record, so that a spell's id equals its
  // index.
  std::vector<SpellDef> spells(kSpellCount);
  for (int id = 1; id < kSpellCount; ++id) {
    SpellDef& spell = spells[id];
    spell.Name.Set("Spell " + std::to_string(id));
    spell.Cost = static_cast<std::int16_t>(id);
    spell.TargetSide = static_cast<std::int16_t>(id % 2);
    spell.PowerMin = static_cast<std::int16_t>(id);
    spell.PowerMax = static_cast<std::int16_t>(2 * id);
    spell.Scope = static_cast<std::int16_t>(1 + id % 2);
  }
  return spells;
}

std::vector<std::uint8_t> ItemTableFile(const std::vector<ItemDef>& items) {
  return TableFile(items);
}

std::vector<std::uint8_t> SpellTableFile(const std::vector<SpellDef>& spells) {
  return TableFile(spells);
}

// Member m learns spell 3 (m - 1) + k + 1 in slot k at level 2k + m; slot 0 claims level 9.
std::string FixtureLearnTable() {
  std::ostringstream text;
  for (int m = 1; m <= 3; ++m) {
    for (int k = 0; k < 10; ++k) {
      // Member 2's slot 3 reads spell 7 at level 8. The members' spell ranges overlap (1 to 10, 4
      // to 13, 7 to 16), so a spell number alone does not tell whose slot it came from.
      int level = k == 0 ? kFixtureSlot0Level : 2 * k + m;
      text << 3 * (m - 1) + k + 1 << ", " << level << (k == 9 ? "\n" : "  ");
    }
  }
  return text.str();
}

std::vector<std::uint8_t> FixtureMapFile(int areas) {
  std::vector<std::uint8_t> bytes;
  for (int cell = 0; cell < areas * kMapColumns * kMapRows; ++cell) {
    // Each cell is two bytes, low byte first, so tile 25 is written as 25, 0. All cells are equal,
    // so the order of rows and columns does not matter here.
    bytes.push_back(static_cast<std::uint8_t>(kFixtureGroundTile & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(kFixtureGroundTile >> 8));
  }
  return bytes;
}

std::vector<std::uint8_t> FixturePictureFile(int pictures) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(pictures) * kFixturePictureStride);
  for (int n = 0; n < pictures; ++n) {
    for (std::size_t k = 0; k < kFixturePictureBytes; ++k)
      bytes.push_back(FixturePicturePixel(n, k));
    // The 280 gap bytes make picture n start at n * 53400. A reader that steps by the picture size
    // instead would pick up 0xFF, which no picture contains.
    bytes.insert(bytes.end(), kFixturePictureStride - kFixturePictureBytes, kPictureGapByte);
  }
  return bytes;
}

// No savefile.dat is written, so a run starts without saved games unless the test adds one.
FoundationFixture::FoundationFixture() : dir_(FreshScratchDir()) {
  WriteText("mypal.pal", PaletteText());
  Write("item.BSV", ItemTableFile(FixtureItems()));
  Write("item.dsc", DescriptionFile());
  Write("magic.bsv", SpellTableFile(FixtureSpells()));
  WriteText("magic.dat", FixtureLearnTable());
  WriteText("tdata.dat", ChestText());
  Write("ztiles.bsv", TileFile());
  Write("zmap.map", FixtureMapFile(kFixtureAreas));
  Write("backend.dat", FixturePictureFile(kFixturePictures));
  // Nothing to find behind doors, people or chests: the maps hold none.
  for (const char* name : {"townchek.dat", "talk.dat", "tbox.dat"}) WriteText(name, "");
}

FoundationFixture::~FoundationFixture() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void FoundationFixture::Write(const std::string& name,
                              const std::vector<std::uint8_t>& bytes) const {
  // Binary mode keeps the palette's mixed line ends as written, and truncation lets a test replace
  // a file with a shorter one.
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void FoundationFixture::WriteText(const std::string& name, const std::string& text) const {
  Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> FoundationFixture::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  // A missing file reads as an empty vector, just like an empty one; use Exists to tell them
  // apart.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool FoundationFixture::Exists(const std::string& name) const {
  return std::filesystem::exists(Path(name));
}

void FoundationFixture::Remove(const std::string& name) const {
  std::error_code ignored;
  std::filesystem::remove_all(Path(name), ignored);
}

FoundationRun::FoundationRun(const std::filesystem::path& dir, const std::string& script)
    : host(ParseKeyScript(script)), game(host, dir) {}

std::string FoundationRun::Text() const { return ScreenText(game.display.CurrentFrame()); }

std::string FoundationRun::Row(int r) const {
  // Each row of the dump is followed by a line feed, hence the step of one more than the columns:
  // with 40 columns, row 22 starts at 21 * 41 = 861.
  return Text().substr(static_cast<std::size_t>(r - 1) * (kTextColumns + 1), kTextColumns);
}

std::unique_ptr<FoundationRun> RunGame(const std::filesystem::path& dir, const std::string& script,
                                       double seed) {
  // The run lives on the heap so that host and game keep their addresses when it is handed to the
  // caller.
  auto run = std::make_unique<FoundationRun>(dir, script);
  try {
    RunProgram(run->game, seed);
  } catch (const ProgramEnded&) {
    run->programEnded = true;
  } catch (const ScriptEnded&) {
    run->programEnded = false;
  }
  return run;
}

TableSession::TableSession(const std::filesystem::path& dir, const std::string& script)
    : host(ParseKeyScript(script)), game(host, dir) {
  // These steps are called directly instead of through RunProgram, and nothing here catches
  // ProgramEnded or ScriptEnded, so a test that uses up its keys has to expect the exception
  // itself.
  game.display.InitScreen();
  game.display.LoadPalette(game.data);
  LoadItemTable(game);
  LoadSpellTables(game);
  LoadTileImages(game);
}

}  // namespace halfstep
