/*
 * Breaks a clean fixture world in one way per table row and looks for the matching complaint from
 * the game data checker. A row's source change runs before Build and its file change after it, so
 * damage the sources cannot express is put straight into the built bytes. CheckGamedata then reads
 * the files, and its violations are joined into one text that is searched for the row's expected
 * words. Source changes must still leave something that builds, since a failure thrown by Build is
 * not caught here.
 */
#include "check.h"

#include <gtest/gtest.h>

#include <functional>

#include "build.h"
#include "gamedata/fixture_world.h"

namespace halfstep {
namespace {

using fixture::Put;
using fixture::World;

// Puts one violation on each line, so one search covers them all and a failed row can print the
// whole list. Clean data gives an empty string.
std::string Violations(const FileSet& gamedata) {
  CheckResult result = CheckGamedata(gamedata);
  std::string text;
  for (const auto& v : result.violations.All()) text += v.Text() + "\n";
  return text;
}

// Changes the first match only: replacing "134" in townchek.dat touches number 1 of the file and
// no later 134. The assertion leaves just this helper, so when the text is absent the failure is
// recorded, the files stay as built and the row goes on to be checked.
void Replace(FileSet& files, const std::string& name, const std::string& from,
             const std::string& to) {
  std::string text = AsText(files.at(name));
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  // replace edits the local copy, so the file changes only when the bytes are stored back here.
  files[name] = AsBytes(text.replace(at, from.size(), to));
}

// Sizes are given as record size times count, as in 1728 * 26 for 26 portraits. The size must be
// below the built one, because resize would otherwise lengthen the file.
void Truncate(FileSet& files, const std::string& name, std::size_t size) {
  files.at(name).resize(size);
}

// Either change may be null, meaning that stage is left alone, and "missing portrait" uses both: a
// link asks for portrait 60 and the file is then cut to 26.
struct Breakage {
  const char* name;
  std::function<void(World&)> world;       // a change to the sources
  std::function<void(FileSet&)> gamedata;  // a change to the built files
  // Matched as a substring, so a row may quote only the part that matters, and further violations
  // caused by the same change do not fail it.
  const char* expected;                    // part of one violation
};

// Reports count records from 1 while the vectors count from 0, so links[3] is townchek.dat record
// 4. Map positions are twice the cell numbers: cell (5, 5) is position (10, 10). The short palette
// row needs its leading newline, because the first triple is also 0 0 0; only the last one
// matches, leaving 771 - 3 = 768 numbers. Truncation keeps whole records from 0, so 9000 * 56
// bytes keep pictures 0..55 and lose 56.
const Breakage kBreakages[] = {
    {"short palette", nullptr, [](FileSet& g) { Replace(g, "mypal.pal", "\n0 0 0\n", "\n"); },
     "mypal.pal: holds 768 numbers; the game reads 771"},
    {"palette level", nullptr, [](FileSet& g) { Replace(g, "mypal.pal", "1 0 0", "1 64 0"); },
     "mypal.pal: triple 2 (entry 1) has green level 64; levels run 0..63"},
    {"usable item kind", [](World& w) { w.items[3] = "3 \"Elixir\" 10 2 1 1 5 0"; }, nullptr,
     "item.BSV record 4: item 3 works by its id as a usable item and needs kind 1, not 2"},
    {"weapon kind", [](World& w) { w.items[31] = "31 \"Reaver\" 10 1 1 1 5 0"; }, nullptr,
     "item 31 has its effect in battle as a weapon and needs kind 2, not 1"},
    {"story item kind", [](World& w) { w.items[72] = "72 \"Shard\" 0 1 1 0 0 0"; }, nullptr,
     "item 72 is a story item and must be neither used up nor worn"},
    {"learn spell", nullptr, [](FileSet& g) { Replace(g, "magic.dat", "1 1 2 3", "1 1 20 3"); },
     "magic.dat: member 1, slot 1: spell 20 does not exist (spells 0..19)"},
    {"short chest list", [](World& w) { w.chests.resize(24); }, nullptr,
     "tdata.dat: holds 24 numbers; the game reads 25"},
    {"chest item", [](World& w) { w.chests[5] = "80"; }, nullptr,
     "tdata.dat: chest 5 holds item 80, which does not exist"},
    {"map cell", [](World& w) { w.numbersBlock.replace(w.numbersBlock.find("\n3 ") + 1, 1, "0"); },
     nullptr, "zmap.map: area 100, cell (0, 0): tile 0 is outside 1..28"},
    {"transition without record", [](World& w) { w.links.erase(w.links.begin() + 3); }, nullptr,
     "townchek.dat: area 1, cell (5, 5): the tile 16 (cave mouth) has no record at (10, 10)"},
    {"transition to a missing area", [](World& w) { w.links[3] = "1 9 9 11 11 300 4 10"; }, nullptr,
     "townchek.dat record 4: area 1, position (10, 10): the tile 16 (cave mouth) sends the party "
     "to "
     "area 300, which zmap.map lacks"},
    {"kept coordinate off the screen",
     [](World& w) {
       // Opens the left wall at row 7, so the party can walk off the edge at Y 14.
       Put(w.areas[134], 0, 7, '.');
       // The fixture has 11 links, so this becomes record 12. Its box covers X -1 and Y 0..20,
       // just off the left edge. The expected report shows the 80 leaving X as it was, at -1,
       // while Y is set to 14.
       w.links.push_back("134 -1 0 -1 20 1 80 14");
     },
     nullptr,
     "townchek.dat record 12: area 134, position (-1, 14): leaving by the left edge sends the "
     "party to position (-1, 14) of area 1, off the screen"},
    {"transition into a wall", [](World& w) { w.links[4] = "1 17 9 19 11 136 2 0"; }, nullptr,
     "lands the party in area 136 at position (2, 0), on tile 5 (stone wall), which blocks"},
    {"door without record", [](World& w) { w.links.erase(w.links.begin() + 2); }, nullptr,
     "townchek.dat: area 134, cell (8, 2): the door has no record at (15, 3), (16, 3), (17, 3)"},
    {"door naming a missing store", [](World& w) { w.links[2] = "134 15 3 17 5 0 9 4"; }, nullptr,
     "the door names store 9, which storeyap.dat and storemod.dat lack"},
    {"empty stock", [](World& w) { w.stores[0] = "1 \"S\" \"a\" \"b\" \"c\" \"T\" 141 2 :"; },
     nullptr, "storemod.dat record 1: store 1 has stock count 0; it must be 1..7"},
    {"leaving a building into a wall", [](World& w) { Put(w.areas[134], 4, 3, '#'); }, nullptr,
     "townchek.dat record 2: area 134, position (7, 6): leaving the building puts the party on "
     "tile 5 (stone wall), which blocks"},
    {"door and transition in one record",
     [](World& w) {
       // Stretches the store door's box from X 15..17, Y 3..5 to X 1..17, Y 3..11. It still covers
       // the door at position (16, 4) and now has room for a gate too.
       w.links[2] = "134 1 3 17 11 0 1 4";
       // Removes the gate at position (2, 10), which lies in the box of record 1 as well as in the
       // stretched one.
       Put(w.areas[134], 1, 5, '.');
       // The new gate is at position (4, 4), outside record 1's X 1..3, Y 9..11, so of the two
       // only the stretched record covers it.
       Put(w.areas[134], 2, 2, 'G');
     },
     nullptr, "the record serves both a door and a transition"},
    {"person without record", [](World& w) { w.talk.erase(w.talk.begin()); }, nullptr,
     "talk.dat: area 134, cell (12, 2): the person has no record at (23, 3), (24, 3), (25, 3), "
     "(23, 4), (25, 4), (23, 5), (24, 5), (25, 5)"},
    {"no lines", [](World& w) { w.talk[0] = "134 23 3 25 5 163 0"; }, nullptr,
     "talk.dat record 1: area 134, position (23, 5): Count is 0; at least 1 line is needed"},
    {"missing text", [](World& w) { w.talk[0] = "134 23 3 25 5 190 9"; }, nullptr,
     "talk.dat record 1: area 134, position (23, 5): shows text records 190..198, but text.dat "
     "holds records 1..195"},
    {"chest without record", [](World& w) { w.boxes.pop_back(); }, nullptr,
     "tbox.dat: area 134, cell (15, 8): the chest has no record at"},
    {"chest number", [](World& w) { w.boxes[0] = "134 29 7 31 9 30"; }, nullptr,
     "tbox.dat record 1: area 134, position (30, 7): chest number 30 is outside 0..24"},
    {"missing portrait", [](World& w) { w.links[2] = "134 15 3 17 5 0 1 60"; },
     [](FileSet& g) { Truncate(g, "sprites.dat", 1728 * 26); },
     "sprites.dat: portrait 60 is missing: the file holds 26 portraits"},
    {"MaxHP", [](World& w) { w.monsters[5] = "5 name=\"Wisp\" hp=1 maxhp=0 level=3"; }, nullptr,
     "monsters.tat record 6: monster 5 (Wisp) has MaxHP 0; it must be above 0"},
    {"level", [](World& w) { w.monsters[5] = "5 name=\"Wisp\" hp=1 maxhp=1 level=100"; }, nullptr,
     "monster 5 (Wisp) has level 100; levels are below 100"},
    {"encounter record", [](World& w) { w.encounters.pop_back(); }, nullptr,
     "encountr.mon record 65: is empty; battles happen in area 65"},
    {"deep water record", [](World& w) { w.encounters.erase(w.encounters.begin()); }, nullptr,
     "encountr.mon record 246: is missing; battles on deep water happen in area 46"},
    {"encounter monster",
     [](World& w) { w.encounters[3] = "3 : 99 2 3 0 0 : 40 30 30 0 0 : 50 30"; }, nullptr,
     "monsters.tat: monster 99, named by encountr.mon record 3, is missing"},
    {"guard", [](World& w) { w.monsters.resize(40); }, nullptr,
     "monster 56, named by chest 2 (item 73), is missing: the file holds monsters 0..39"},
    {"monster picture", nullptr, [](FileSet& g) { Truncate(g, "monster.dat", 9000 * 56); },
     "monster.dat: the picture of monster 56, named by chest 2 (item 73), is missing"},
    {"unreachable person",
     [](World& w) {
       // Walls the four sides of the witch's cell (12, 8). The diagonal cells stay floor, and the
       // expected report holds that this is enough to cut the witch off.
       Put(w.areas[134], 11, 8, '#');
       Put(w.areas[134], 13, 8, '#');
       Put(w.areas[134], 12, 7, '#');
       Put(w.areas[134], 12, 9, '#');
     },
     nullptr, "zmap.map: area 134, cell (12, 8): a person (text 188) cannot be reached"},
    {"open edge", [](World& w) { Put(w.areas[134], 0, 7, '.'); }, nullptr,
     "townchek.dat: area 134: leaving by the left edge at Y 14 has no record"},
    {"item file header", nullptr, [](FileSet& g) { g.at("item.BSV")[0] = 0; },
     "item.BSV: has a bad header (first byte is not 0xFD)"},
    {"tile payload too long", nullptr,
     [](FileSet& g) {
       // Bytes 5 and 6 hold the payload length, low byte first: 0x7590 is 30096, more than the
       // 23680 bytes of 80 tile images at 296 each.
       g.at("ztiles.bsv")[5] = 0x90;
       g.at("ztiles.bsv")[6] = 0x75;
     },
     "ztiles.bsv: payload of 30096 bytes is longer than its table of 23680"},
    {"tile image size", nullptr, [](FileSet& g) { g.at("ztiles.bsv")[7 + 296 * 4] = 128; },
     "ztiles.bsv: tile image 4 is 16 x 17; tile images are 17 x 17"},
    {"missing picture", nullptr, [](FileSet& g) { Truncate(g, "backend.dat", 53400 * 12); },
     "backend.dat: picture 12, which the game shows, is missing"},
    {"backgrounds", nullptr, [](FileSet& g) { Truncate(g, "back.dat", 40217 * 11); },
     "back.dat: holds 11 whole backgrounds; the battles use 0..11"},
    {"descriptions", nullptr, [](FileSet& g) { Truncate(g, "item.dsc", 32 * 100); },
     "item.dsc: holds 100 records; item 73, which the game can show, needs records up to 147"},
    {"partial record", nullptr, [](FileSet& g) { Truncate(g, "monsters.tat", 86 * 57 - 1); },
     "monsters.tat record 57: the file ends inside this record"},
    {"partial look-up record", nullptr,
     [](FileSet& g) { Replace(g, "tbox.dat", "134 29 15 31 17 2\n", "134 29\n"); },
     "tbox.dat record 3: the file ends inside this record (2 of its 6 numbers)"},
    {"missing file", nullptr, [](FileSet& g) { g.erase("talk.dat"); }, "talk.dat: is missing"},
    {"malformed number list", nullptr, [](FileSet& g) { Replace(g, "townchek.dat", "134", "13x"); },
     "townchek.dat: number 1 is not a number: '13x'"},
};

TEST(Check, EachBrokenInvariantIsReported) {
  for (const Breakage& b : kBreakages) {
    // A fresh world for every row keeps one row's damage out of the next.
    World world;
    // An empty std::function throws when called, so both changes are tested first.
    if (b.world) b.world(world);
    FileSet gamedata = Build(world.Sources()).gamedata;
    if (b.gamedata) b.gamedata(gamedata);
    std::string found = Violations(gamedata);
    // EXPECT rather than ASSERT lets the remaining rows run after a miss. The row's name and all
    // violations found are printed, which shows whether the wording moved or the check stayed
    // silent.
    EXPECT_NE(found.find(b.expected), std::string::npos) << b.name << ":\n" << found;
  }
}

}  // namespace
}  // namespace halfstep
