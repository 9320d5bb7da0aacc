/*
 * Builds small sets of text and PNG sources into gamedata files and checks the bytes, the errors
 * and the warnings that come out. A FileSet maps a path to its bytes; the tests take the fixture
 * world's sources or an empty set, add or replace entries by path, and pass the result to Build.
 * Dump goes the other way, from gamedata to sources, so the round-trip tests chain the two and
 * compare bytes. Build reports bad sources by throwing BuildFailed, which BuildErrors turns into
 * text, with an empty string for success. The tests share no state, as each one builds its own
 * files.
 */
#include "build.h"

#include <gtest/gtest.h>

#include "data/indexed_png.h"
#include "diagnostics.h"
#include "gamedata/fixture_world.h"
#include "shell/records.h"

namespace halfstep {
namespace {

using fixture::World;

// i / 3 is the palette entry, so its three levels are equal, and % 64 keeps them in 0..63. Entries
// 64 apart have the same colour, for example 6 and 70, so a picture written with this palette
// comes back right only if it is read by index.
PaletteLevels Greys() {
  PaletteLevels palette{};
  for (int i = 0; i < 256 * 3; ++i) palette[i] = static_cast<std::uint8_t>((i / 3) % 64);
  return palette;
}

// Since 7 and 256 share no factor, any 256 pixels in a row use every index once, index 0 included.
IndexedImage Pattern(int width, int height, int seed) {
  IndexedImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    image.pixels.push_back(static_cast<std::uint8_t>((i * 7 + seed) % 256));
  return image;
}

// Puts b where x + y is a multiple of three and a elsewhere: four columns give "baab" and then
// "aaba". Because the rows shift, a row that is lost or swapped with its neighbour changes the
// picture.
std::string Grid(int width, int height, char a, char b) {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows += (x + y) % 3 ? a : b;
    rows += "\n";
  }
  return rows;
}

// The fixture world with art of every family, in grids and in PNGs, and a raw patch.
FileSet SourcesWithArt() {
  FileSet files = World().Sources();
  std::string tiles =
      "legend\n  .  0   # transparent\n  #  5   # a legend character that also starts comments\n  "
      "g  120\nend\n";
  // Image 28 has to be drawn because mask 53 below is derived from it; a mask of an image that is
  // not drawn is an error.
  for (int k : {0, 24, 28, 29})
    tiles += "image " + std::to_string(k) + "   # a tile\n" + Grid(17, 17, 'g', '#');
  // Image 30 uses the transparent '.', so mask 55 gets both of its values, which the layout test
  // checks pixel by pixel.
  tiles += "image 30\n" + Grid(17, 17, '.', 'g') + "mask 53 of 28\nmask 55 of 30\n";
  files["art/tiles.txt"] = AsBytes(tiles);
  IndexedImage fewColours = Pattern(17, 17, 3);
  // Brings the picture down to the five indices 40 to 44.
  for (auto& p : fewColours.pixels) p = static_cast<std::uint8_t>(40 + p % 5);
  files["art/tiles/05.png"] = WriteIndexedPng(fewColours, Greys());
  files["art/portraits.txt"] =
      AsBytes("legend\n a 10\n b 11\nend\nimage 1 10x12\n" + Grid(10, 12, 'a', 'b'));
  // 40 x 43 is 1720 pixels, just under the 1724 that a portrait can hold.
  files["art/portraits/00.png"] = WriteIndexedPng(Pattern(40, 43, 1), Greys());
  files["art/monsters/00.png"] = WriteIndexedPng(Pattern(90, 100, 2), Greys());
  files["art/backgrounds.txt"] =
      AsBytes("legend\n x 200\n y 201\nend\nimage 0\n" + Grid(307, 131, 'x', 'y'));
  files["art/pictures/03.png"] = WriteIndexedPng(Pattern(320, 166, 9), Greys());
  // The patches hit bytes that the other sources do not describe. A tile image is 4 header bytes
  // and 289 pixels in a record of 296, so with the 7-byte file header, offset 300 is the first of
  // the three slack bytes after image 0.
  files["raw.txt"] = AsBytes("# slack\nztiles.bsv at 300 0102\nmonsters.tat at 20 0700\n");
  return files;
}

// Joins all errors, one to a line, so a test can search for one message among several. Exceptions
// of other types pass through and fail the test.
std::string BuildErrors(const FileSet& sources) {
  try {
    Build(sources);
    return "";
  } catch (const BuildFailed& failed) {
    std::string text;
    for (const auto& e : failed.Errors()) text += e + "\n";
    return text;
  }
}

void ExpectSameFiles(const FileSet& a, const FileSet& b) {
  // Equal sizes together with the name check below mean that both sets hold the same names. A
  // failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.count(name)) << name;
    // Compares inside EXPECT_TRUE so that a failure names the file instead of printing up to
    // several hundred thousand bytes.
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs";
  }
}

TEST(Build, SourcesToBytesToSourcesToTheSameBytes) {
  BuildResult first = Build(SourcesWithArt());
  // The dump is compared with a second dump and not with the original sources, since the form may
  // change on the way: portrait 1 goes in as a text grid and comes out as a PNG.
  FileSet dumped = Dump(first.gamedata);
  BuildResult second = Build(dumped);
  ExpectSameFiles(first.gamedata, second.gamedata);
  ExpectSameFiles(dumped, Dump(second.gamedata));
  EXPECT_TRUE(dumped.count("raw.txt"));  // the patched slack comes back as raw bytes
  EXPECT_TRUE(dumped.count("art/tiles.txt"));
  EXPECT_TRUE(dumped.count("art/portraits/01.png"));
}

TEST(Build, WritesTheExactLayouts) {
  FileSet g = Build(SourcesWithArt()).gamedata;
  // A 7-byte header and 76 records of 30 bytes, for the item ids 0 to 75.
  EXPECT_EQ(g["item.BSV"].size(), 7u + 76 * 30);
  EXPECT_EQ(g["item.BSV"][0], 0xFD);
  // Item 0 has a single record and items 1 to 75 have two each: 1 + 2 * 75 = 151.
  EXPECT_EQ(g["item.dsc"].size(), 151u * 32);
  // Item 1's lines are records 2 and 3, counting from 1.
  EXPECT_EQ(AsText(g["item.dsc"]).substr(32, 32), std::string("A thing.") + std::string(24, ' '));
  EXPECT_EQ(g["magic.bsv"].size(), 7u + 20 * 21);
  // 80 images of 296 bytes: 4 bytes of size, 17 x 17 = 289 pixels and 3 bytes of slack.
  EXPECT_EQ(g["ztiles.bsv"].size(), 7u + 80 * 296);
  // Each area stores 12 rows of 19 cells at two bytes a cell, 456 bytes.
  EXPECT_EQ(g["zmap.map"].size(), 143u * 456);
  EXPECT_EQ(g["monsters.tat"].size(), 57u * 86);
  EXPECT_EQ(g["encountr.mon"].size(), 246u * 26);
  EXPECT_EQ(g["storeyap.dat"].size(), 73u);
  EXPECT_EQ(g["storemod.dat"].size(), 48u);
  EXPECT_EQ(g["text.dat"].size(), 195u * 16);
  EXPECT_EQ(g["back.dat"].size(), 12u * 40217);
  EXPECT_EQ(g["backend.dat"].size(), 13u * 53400);
  EXPECT_EQ(g["sprites.dat"].size(), 2u * 1728);
  // Area 134, cell (4, 2) is the inn's door: tile 14 at byte 2 x (19 x 2 + 4) of its record.
  EXPECT_EQ(g["zmap.map"][133 * 456 + 2 * (19 * 2 + 4)], 14);
  // Column 18 repeats column 17 for a grid of the visible cells.
  EXPECT_EQ(g["zmap.map"][133 * 456 + 2 * 18], g["zmap.map"][133 * 456 + 2 * 17]);
  // Portrait 1 from its grid: a header of width x 8 and height, then its pixels.
  EXPECT_EQ(g["sprites.dat"][1728], 80);
  EXPECT_EQ(g["sprites.dat"][1730], 12);
  // A derived mask: 255 where its figure is transparent, 0 where it has a colour.
  std::size_t figure = 7 + 30 * 296 + 4, mask = 7 + 55 * 296 + 4;
  for (int i = 0; i < 289; ++i) {
    EXPECT_EQ(g["ztiles.bsv"][mask + i], g["ztiles.bsv"][figure + i] ? 0 : 255);
  }
  EXPECT_EQ(AsText(g["townchek.dat"]).substr(0, 21), "134 1 9 3 11 1 20 10\n");
}

// Plants bytes that no regular source describes, and file lengths other than the usual ones. Dump
// has to carry these along so that Build can bring them back exactly.
TEST(Build, AnyGamedataDumpsToSourcesOfTheSameBytes) {
  FileSet g = Build(SourcesWithArt()).gamedata;
  g["ztiles.bsv"][1] = 0x34;                       // the header's segment, which the game ignores
  g["ztiles.bsv"][7 + 296 * 3 + 294] = 9;          // slack after a tile image
  // A picture takes 320 x 166 = 53120 bytes of its 53400-byte record, so this byte is in the 280
  // left over.
  g["backend.dat"][53120 + 5] = 7;                 // the gap after a picture
  g["monsters.tat"][86 * 3 + 20] = 1;              // the field the game never reads
  g["text.dat"].resize(g["text.dat"].size() - 3);  // a last record cut short
  g["zmap.map"][456 * 120 + 2 * 18] = 3;           // a stored-only cell of an unused area
  // Grows the file from 2 records to 30; the added ones are all zero, with zero width and height.
  g["sprites.dat"].resize(1728 * 30, 0);
  g["item.BSV"].resize(7 + 30 * 50);
  // The header's length, low byte first, has to match the shortened file: 50 items take 1500
  // bytes, 0x05DC, stored as DC 05.
  g["item.BSV"][5] = static_cast<std::uint8_t>(30 * 50 & 0xFF);
  g["item.BSV"][6] = static_cast<std::uint8_t>(30 * 50 >> 8);
  // Commas, blanks and line ends all separate numbers here, and the last record has three numbers
  // of its eight.
  g["townchek.dat"] = AsBytes("134,1,9 , 3,11\r\n1 20 10.0\n+134 7 3 9 5 0 0 0 1 2 3");
  FileSet dumped = Dump(g);
  FileSet rebuilt = Build(dumped).gamedata;
  for (const auto& [name, bytes] : g) {
    // This file keeps its numbers but not its separators, so its text is checked on its own below:
    // eight numbers to a line, the spellings "10.0" and "+134" kept, and the three left over on a
    // last line.
    if (name == "townchek.dat") continue;
    EXPECT_TRUE(bytes == rebuilt.at(name)) << name;
  }
  EXPECT_EQ(AsText(rebuilt.at("townchek.dat")),
            "134 1 9 3 11 1 20 10.0\n+134 7 3 9 5 0 0 0\n1 2 3\n");
}

// One faulty source: text takes the place of the fixture's file at that path, or is added to it,
// and expected must occur somewhere in the errors. Other errors caused by the same change do not
// matter.
struct BadSource {
  const char* file;
  const char* text;
  const char* expected;
};

const BadSource kBadSources[] = {
    {"items.txt", "1 \"A very long item name\" 10 1 1 1 5 0\n",
     "items.txt:1: name \"A very long item name\" has 21 characters; the field holds 16"},
    {"items.txt", "# items\n80 \"Stone\" 10 1 1 1 5 0\n",
     "items.txt:2: item id 80 is outside 0..75"},
    {"items.txt", "1 \"Herb\" 10 1 1 1 5 0\n1 \"Herb\" 10 1 1 1 5 0\n",
     "items.txt:2: item 1 is already defined on line 1"},
    {"items.txt", "0 \"nothing\" 0 0 0 0 0 0 \"described\"\n",
     "items.txt:1: item 0 stands for no item and has no description lines"},
    {"items.txt", "2 \"Herb\" lots 1 1 1 5 0\n",
     "items.txt:1: price: 'lots' is not a whole number"},
    {"items.txt", "2 \"He\\qrb\" 1 1 1 1 5 0\n",
     "items.txt:1: column 6: unknown escape; use \\\", \\\\ or \\xNN"},
    {"items.txt", "2 \"Herb 1 1 1 1 5 0\n", "items.txt:1: column 3: the quoted text is not closed"},
    {"items.txt", "2\t\"Herb\" 1 1 1 1 5 0\n",
     "items.txt:1: column 2: a tab; the sources use blanks"},
    {"spells.txt", "1 \"Mend\" 3 0 10 20\n", "spells.txt:1: the line ends before its scope"},
    {"spells.txt", "1 \"Mend\" 3 0 10 20 1 9\n",
     "spells.txt:1: unexpected '9' after the last field"},
    {"stores.txt", "1 \"H\" \"a\" \"b\" \"c\" \"T\" 141 2 1 2\n",
     "stores.txt:1: ':' is needed before the items, not '1'"},
    {"stores.txt", "1 \"H\" \"a\" \"b\" \"c\" \"T\" 141 2 : 1 2 3 4 5 6 7 8\n",
     "stores.txt:1: a store holds at most 7 items"},
    {"stores.txt", "0 \"H\" \"a\" \"b\" \"c\" \"T\" 141 2 : 1\n",
     "stores.txt:1: store number 0 is outside 1..999"},
    {"monsters.txt", "0 name=\"Ooze\" speed=3\n", "monsters.txt:1: unknown key 'speed'"},
    {"monsters.txt", "0 name=Ooze\n",
     "monsters.txt:1: name: a quoted text is needed, written name=\"...\""},
    {"monsters.txt", "0 name=\"Slime King!\"\n",
     "monsters.txt:1: name \"Slime King!\" has 11 characters; the field holds 10"},
    {"monsters.txt", "0 hp=3 hp=4\n", "monsters.txt:1: key 'hp' is given twice"},
    {"monsters.txt", "0 hp=40000\n",
     "monsters.txt:1: hp: '40000' is not a whole number from -32768 to 32767"},
    {"encounters.txt", "1 : 1 2 3 4 5 : 10 10 10 10 : 50 30\n",
     "encounters.txt:1: chance 5: ':' is not a whole number"},
    {"text.txt", "3 \"Man: seventeen ch\"\n",
     "text.txt:1: text \"Man: seventeen ch\" has 17 characters; the field holds 16"},
    {"links.txt", "134 1 9 3 11 1 20\n",
     "links.txt:1: a record is 8 numbers on one line; this line has 7"},
    {"links.txt", "extra 1\n134 1 9 3 11 1 20 10\n",
     "links.txt:2: a record after an 'extra' line; extras come last"},
    {"talk.txt", "134 23 3 x 5 163 6\n", "talk.txt:1: 'x' is not a number"},
    {"palette.txt", "0 0 0 # a comment\n1 2 three\n", "palette.txt:2: 'three' is not a number"},
    {"maps/legend.txt", "~ 1\nQQ 4\n", "maps/legend.txt:2: a line 'CHARACTER TILE' is needed"},
    {"maps/outdoor.txt", "# the world\n~~~~\n",
     "maps/outdoor.txt:2: the outdoor grid is 144 or 152 cells wide; this row has 4"},
    {"maps/outdoor.txt", "{sea}{sea}{sea}",
     "maps/outdoor.txt:3: the outdoor grid has 3 rows; 88 are needed"},
    {"maps/legend.txt", "~ 1\n~ 2\n", "maps/legend.txt:2: '~' is already given on line 1"},
    {"maps/places.txt",
     "area 134\n"
     "..........Q.......\n",
     "maps/places.txt:2: column 11: 'Q' is not in maps/legend.txt"},
    {"maps/places.txt",
     "area 134\n"
     ".................\n",
     "maps/places.txt:2: an area's rows are 18 cells (11 rows) or 19 cells (12 rows) wide; this "
     "one has 17"},
    {"maps/places.txt", "area 5\n", "maps/places.txt:1: areas 1..64 are drawn in maps/outdoor.txt"},
    {"maps/places.txt", "\n\nseven\n", "maps/places.txt:3: 'area N' is needed"},
    {"maps/more.txt",
     "area 134\n..................\n..................\n..................\n"
     "..................\n..................\n..................\n..................\n"
     "..................\n..................\n..................\n..................\n",
     "maps/places.txt:14: area 134 is already defined in maps/more.txt line 1"},
    {"maps/more.txt", "area 90 numbers\n1 2 3\n",
     "maps/more.txt:2: a row of 19 tile numbers is needed; this one has 3"},
    {"art/tiles.txt", "legend\n a 1\nend\nimage 3\nabZ\n",
     "art/tiles.txt:5: a row of 17 pixels is needed; this line starts with 3"},
    {"art/tiles.txt",
     "legend\n a 1\nend\nimage 3\n"
     "abaaaaaaaaaaaaaaa\n",
     "art/tiles.txt:5: column 2: 'b' is not in the legend"},
    {"art/tiles.txt", "image 80\n",
     "art/tiles.txt:1: 'image N' needs a tile image number from 0 to 79"},
    {"art/tiles.txt", "legend\n a 300\nend\n",
     "art/tiles.txt:2: palette index 300 is outside 0..255"},
    {"art/tiles.txt", "mask 60 of 35\n",
     "art/tiles.txt:1: mask 60 is derived from tile image 35, which is not drawn"},
    {"art/tiles.txt", "image 3 16x17\n", "art/tiles.txt:1: a tile image is 17x17"},
    {"art/portraits.txt", "image 3\n",
     "art/portraits.txt:1: a portrait needs its size: image N WIDTHxHEIGHT"},
    {"art/portraits.txt",
     "legend\n a 1\nend\nimage 3 50x40\n"
     "{50x40}",
     "art/portraits.txt:4: portrait 3 has 2000 pixels; a portrait holds at most 1724"},
    {"art/monsters.txt", "mask 3 of 4\n",
     "art/monsters.txt:1: masks belong to the tile images only"},
    {"raw.txt", "ztiles.bsv sizes 3\n",
     "raw.txt:1: 'FILE size N' or 'FILE at OFFSET HEX' is needed"},
    {"raw.txt", "talk.dat size 3\n", "raw.txt:1: 'talk.dat' is not a binary gamedata file"},
    {"raw.txt", "item.BSV at 2290 00\n",
     "raw.txt:1: the bytes run past the end of item.BSV (2287 bytes)"},
    {"raw.txt", "item.BSV at 0 0g\n", "raw.txt:1: 'FILE at OFFSET HEX' needs pairs of hex digits"},
};

TEST(Build, EachSourceErrorNamesFileLineAndProblem) {
  for (const BadSource& bad : kBadSources) {
    // A fresh copy for each row, so one fault cannot cause the errors of the next.
    FileSet sources = World().Sources();
    std::string text = bad.text;
    // Each {sea} becomes a row of 144 cells, a valid width, so that only the number of rows is
    // wrong. The loop ends because the inserted text contains no {sea}.
    for (auto at = text.find("{sea}"); at != std::string::npos; at = text.find("{sea}")) {
      text.replace(at, 5, std::string(144, '~') + "\n");
    }
    if (auto at = text.find("{50x40}"); at != std::string::npos) {
      std::string rows;
      // 40 rows of 50 make 2000 pixels. The rows are valid in themselves, so what is left to
      // report is the portrait's limit of 1724.
      for (int y = 0; y < 40; ++y) rows += std::string(50, 'a') + "\n";
      text.replace(at, 7, rows);
    }
    sources[bad.file] = AsBytes(text);
    std::string errors = BuildErrors(sources);
    EXPECT_NE(errors.find(bad.expected), std::string::npos) << bad.file << ": " << bad.text << "\n"
                                                            << errors;
  }
}

TEST(Build, AnExactFitIsNoError) {
  FileSet sources = World().Sources();
  sources["text.txt"] = AsBytes("3 \"Man: sixteen ch\"\n");
  // The description of 32 characters fills its record exactly, with no blank left over.
  sources["items.txt"] =
      AsBytes("1 \"Sixteen letters\" 1 1 1 1 5 0 \"" + std::string(32, 'x') + "\"\n");
  EXPECT_EQ(BuildErrors(sources), "");
}

TEST(Build, PngArtIsReadIndexByIndexAndMustBeIndexed) {
  FileSet sources = World().Sources();
  IndexedImage figure = Pattern(90, 100, 5);
  PaletteLevels allBlack{};  // every entry the same colour: only the indices tell them apart
  sources["art/monsters/03.png"] = WriteIndexedPng(figure, allBlack);
  FileSet g = Build(sources).gamedata;
  // monster.dat has no header, and a picture takes 90 x 100 = 9000 bytes, so picture 3 starts at
  // 27000.
  EXPECT_TRUE(
      std::equal(figure.pixels.begin(), figure.pixels.end(), g["monster.dat"].begin() + 3 * 9000));

  sources["art/monsters/03.png"] = AsBytes("not a picture");
  EXPECT_NE(BuildErrors(sources).find("art/monsters/03.png: cannot be read as a PNG"),
            std::string::npos);
  // This PNG can be read, so it gets past the first check and fails on its size. Writing to the
  // same path replaces the broken file from the step before.
  sources["art/monsters/03.png"] = WriteIndexedPng(Pattern(10, 10, 1), allBlack);
  EXPECT_NE(BuildErrors(sources).find("art/monsters/03.png: is 10x10; a monster picture is 90x100"),
            std::string::npos);
}

TEST(Build, MissingArtBecomesFlatPlaceholdersWithAWarning) {
  BuildResult built = Build(World().Sources());
  std::string warnings;
  for (const auto& w : built.warnings) warnings += w + "\n";
  EXPECT_NE(warnings.find("art/portraits/: no portraits; portraits 0..25 are placeholders"),
            std::string::npos)
      << warnings;
  EXPECT_NE(warnings.find("art/monsters/: no art; monster pictures 0..56 are placeholders"),
            std::string::npos);
  // A reference, as the file is half a megabyte; its size is asserted before the iterators below
  // go as far as picture 56.
  const Bytes& pictures = built.gamedata["monster.dat"];
  ASSERT_EQ(pictures.size(), 57u * 9000);
  for (int n : {0, 56}) {
    auto first = pictures.begin() + n * 9000;
    // A placeholder is one flat index other than 0, checked on the first and the last of the 57
    // pictures.
    EXPECT_NE(*first, 0);
    EXPECT_TRUE(std::all_of(first, first + 9000, [&](std::uint8_t p) { return p == *first; }));
  }
}

TEST(Build, AbsentSourcesBuildDefaultsSoTheGameStillLoads) {
  // With no sources at all, Build must warn and not throw, and still give all 20 files. The map
  // then holds 64 areas, the number drawn in the outdoor grid, instead of the fixture world's 143.
  BuildResult built = Build(FileSet{});
  EXPECT_EQ(built.gamedata.size(), 20u);
  EXPECT_EQ(built.gamedata["zmap.map"].size(), 64u * 456);
  EXPECT_FALSE(built.warnings.empty());
}

}  // namespace
}  // namespace halfstep
