// The start-up loaders on whole files: what they read, and truncated or corrupted files, each
// stopping the program with a DataError that names the file and what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/image_file.h"
#include "shell/tables.h"
#include "support/foundation_fixture.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

// Damages one file of a complete gamedata directory at a time, plays the start-up and New Game
// keys, and checks that the DataError names the file and the fault. An undamaged run of the same
// keys shows that the errors come from the damage. The remaining tests change a table's contents
// or length without breaking it and compare what lands in the game's items, spells, party and
// palette with the fixture's formulas. The helpers here build the damaged bytes: cut short, one
// byte too long, or with a bad token among the numbers.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The first `count` numbers of a number list, written one to a line.
std::string Numbers(int count, int value = 1) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(value) + "\n";
  return text;
}

// One way to break one file. The fault is a fragment of the expected message, not the whole of it,
// so wording around it may change without touching the table.
struct BrokenFile {
  const char* file;
  std::vector<std::uint8_t> bytes;  // empty with missing: the file is removed
  bool missing;
  const char* fault;
};

// Start-up, then New Game, reads every file the foundation loads; each broken file must stop
// the run with its own error.
TEST(Loaders, BrokenFilesStopTheProgramNamingTheFileAndTheFault) {
  const auto items = ItemTableFile(FixtureItems());
  auto badMarkItems = items;
  // Only the mark in the first byte is spoilt; length and payload stay intact, so nothing but the
  // header check can object.
  badMarkItems[0] = 0;
  // One byte over the table, 2281 against 2280 for the items. The header is well formed and agrees
  // with the file's size, so the fault lies in the table's limit alone.
  auto longItems = WriteImageFile({}, std::vector<std::uint8_t>(kItemCount * ItemDef::kSize + 1));
  auto longSpells =
      WriteImageFile({}, std::vector<std::uint8_t>(kSpellCount * SpellDef::kSize + 1));
  auto longTiles = WriteImageFile({}, std::vector<std::uint8_t>(kTileTableSize + 1));
  std::string learn = FixtureLearnTable();

  // Several sizes sit just under what is needed. The palette takes 257 triples, 771 numbers, so
  // 770 is one short; the map file keeps 133 records of 456 bytes and 455 bytes of the next, so
  // record 134, where a new game starts, lacks its last byte. Five whole strides and part of a
  // sixth break picture 5, as pictures count from 0 here.
  std::vector<BrokenFile> cases{
      {"mypal.pal", {}, true, "is missing"},
      {"mypal.pal", Bytes(Numbers(770)), false, "ends after 770 numbers"},
      {"mypal.pal", Bytes(Numbers(500) + "red\n"), false, "number 501 is not a number"},
      {"item.BSV", {}, true, "is missing"},
      {"item.BSV", Cut(items, 6), false, "too short for its 7-byte header"},
      {"item.BSV", Cut(items, 100), false, "too short"},
      {"item.BSV", badMarkItems, false, "bad header"},
      {"item.BSV", longItems, false, "longer than its table of 2280"},
      {"magic.bsv", longSpells, false, "longer than its table of 420"},
      {"magic.bsv", Cut(SpellTableFile(FixtureSpells()), 3), false, "too short"},
      {"magic.dat", Bytes(Numbers(59)), false, "ends after 59 numbers"},
      {"magic.dat", Bytes(learn.substr(0, 40) + " 3x " + learn.substr(40)), false,
       "is not a number"},
      {"ztiles.bsv", longTiles, false, "longer than its table of 23680"},
      {"ztiles.bsv", {}, true, "is missing"},
      {"backend.dat", Cut(FixturePictureFile(kFixturePictures), 3 * kFixturePictureStride + 100),
       false, "lies beyond the end of the file"},
      {"backend.dat", Cut(FixturePictureFile(kFixturePictures), 5 * kFixturePictureStride + 53119),
       false, "picture 5 lies beyond the end"},
      {"tdata.dat", Bytes(Numbers(24, 40)), false, "ends after 24 numbers"},
      {"tdata.dat", Bytes("40, 41, forty-two"), false, "number 3 is not a number"},
      {"zmap.map", Cut(FixtureMapFile(kFixtureAreas), 133 * 456 + 455), false, "record 134"},
  };
  for (const BrokenFile& c : cases) {
    // A fresh directory for each case, so that the damage of one cannot be what stops the next.
    FoundationFixture fixture;
    if (c.missing) {
      fixture.Remove(c.file);
    } else {
      fixture.Write(c.file, c.bytes);
    }
    // Stays empty if the run ends without a DataError; both searches below then fail, so a broken
    // file that goes unnoticed is reported too.
    std::string error;
    try {
      RunGame(fixture.Dir(), "x x down a esc");
    } catch (const DataError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(std::string("gamedata/") + c.file), std::string::npos)
        << c.file << " (" << c.fault << "): " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.file << ": " << error;
  }
}

// The counterpart of the broken files: the same keys on an untouched directory must reach the
// town, area 134, and end by the escape key.
TEST(Loaders, TheIntactFixtureRunsThroughStartUpAndNewGame) {
  FoundationFixture fixture;
  auto run = RunGame(fixture.Dir(), "x x down a esc");
  EXPECT_TRUE(run->programEnded);
  EXPECT_EQ(run->game.pos.Area, 134);
}

// The chest and learn tables are read a number at a time, as many as the game needs: whatever
// follows those, numbers or not, is never looked at.
TEST(Loaders, WhatFollowsTheNumbersATableNeedsIsNeverRead) {
  FoundationFixture fixture;
  std::string chests;
  // Consecutive values make a skipped or repeated number show up as a shifted chest.
  for (int k = 0; k < kChestCount; ++k) chests += std::to_string(kFixtureChestBase + k) + ", ";
  fixture.WriteText("tdata.dat", chests + "99, not a number");
  fixture.WriteText("magic.dat", FixtureLearnTable() + "\n7 8 nine");
  auto run = RunGame(fixture.Dir(), "x x down a esc");
  EXPECT_TRUE(run->programEnded);
  const Game& g = run->game;
  for (int k = 0; k < kChestCount; ++k) EXPECT_EQ(g.state.ChestItem[k], kFixtureChestBase + k);
  // Member 3's slot 9 by the fixture's rule: spell 3 * 2 + 9 + 1 = 16 at level 2 * 9 + 3 = 21. The
  // text appended to the file must not disturb it.
  EXPECT_EQ(g.party[3].SpellId[9], 16);
  EXPECT_EQ(g.party[3].LearnLevel[9], 21);
}

TEST(Loaders, TheItemAndSpellTablesHoldThePayloadEntryZeroFirst) {
  FoundationFixture fixture;
  TableSession session(fixture.Dir(), "");
  Game& g = session.game;
  auto items = FixtureItems();
  for (int id = 0; id < kItemCount; ++id) EXPECT_EQ(g.items[id], items[id]) << id;
  auto spells = FixtureSpells();
  for (int id = 0; id < kSpellCount; ++id) EXPECT_EQ(g.spells[id], spells[id]) << id;
  // This name fills its 16 characters exactly, so a reader that dropped the last one or expected a
  // terminator would fail here.
  EXPECT_EQ(g.items[2].Name.Full(), "Sixteen Letters!");
  // Ids outside the tables read as blank entries instead of beyond them.
  EXPECT_EQ(Item(g, kItemCount).Name.Trimmed(), "");
  // Both sides of the range matter: the ids just past the end above, and a negative one here.
  EXPECT_EQ(Item(g, -1).Price, 0);
  EXPECT_EQ(Spell(g, kSpellCount).Cost, 0);
}

TEST(Loaders, AShortPayloadFillsTheStartOfTheTableAndLeavesTheRestZero) {
  FoundationFixture fixture;
  auto items = FixtureItems();
  items.resize(3);
  fixture.Write("item.BSV", ItemTableFile(items));
  TableSession session(fixture.Dir(), "");
  EXPECT_EQ(session.game.items[2].Name.Full(), "Sixteen Letters!");
  // Full gives back all 16 characters, so an entry the payload did not reach shows zero bytes, not
  // blanks.
  EXPECT_EQ(session.game.items[3].Name.Full(), std::string(16, '\0'));
  EXPECT_EQ(session.game.items[75].Price, 0);
}

TEST(Loaders, TheLearnTableFillsSlotsZeroToNineWithSlotZeroKnownFromLevelOne) {
  FoundationFixture fixture;
  TableSession session(fixture.Dir(), "");
  const Game& g = session.game;
  for (int m = 1; m <= 3; ++m) {
    const PartyMember& member = g.party[m];
    // Slot 0 ignores the level in the file and holds 0, which makes its spell known from the
    // start.
    EXPECT_EQ(member.LearnLevel[0], 0) << "the file says " << kFixtureSlot0Level;
    EXPECT_EQ(member.SpellId[0], 3 * (m - 1) + 1);
    for (int k = 1; k < 10; ++k) {
      // For member 2, slot 4 this gives spell 3 + 4 + 1 = 8, and the next line level 2 * 4 + 2 =
      // 10.
      EXPECT_EQ(member.SpellId[k], 3 * (m - 1) + k + 1) << m << "/" << k;
      EXPECT_EQ(member.LearnLevel[k], 2 * k + m) << m << "/" << k;
    }
    // The file supplies slots 0 to 9 only; slot 10 and the unused party entry 0 must stay zero.
    EXPECT_EQ(member.SpellId[10], 0);
    EXPECT_EQ(member.LearnLevel[10], 0);
  }
  EXPECT_EQ(g.party[0].SpellId[0], 0);
  EXPECT_EQ(g.party[0].LearnLevel[1], 0);
}

TEST(Loaders, ThePalettesTwoHundredFiftySeventhTripleEndsUpInEntryZero) {
  FoundationFixture fixture;
  TableSession session(fixture.Dir(), "");
  const auto& palette = session.game.display.CurrentFrame().palette;
  EXPECT_EQ(palette[0], kFixtureLastTriple[0]);
  EXPECT_EQ(palette[1], kFixtureLastTriple[1]);
  EXPECT_EQ(palette[2], kFixtureLastTriple[2]);
  // Entry n starts at byte 3 * n, so 255 ends at byte 767. These entries keep their own triples,
  // as only entry 0 is replaced by the last one.
  for (int entry : {1, 2, 100, 255}) {
    auto triple = FixturePaletteTriple(entry);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(palette[3 * entry + c], triple[c]) << entry;
  }
}

TEST(Loaders, PaletteLevelsAreRealsRoundedTiesToEven) {
  FoundationFixture fixture;
  std::string text = "2.5 3.5 0.5\n";
  for (int k = 1; k < 257; ++k) text += "1 1 1\n";
  // The last line, "1 1 1" and its line end, is 6 characters long. Its replacement becomes entry
  // 0, so the expected levels are 4, 6 and 62 and not the 2, 4 and 0 of the first line.
  text.replace(text.size() - 6, 6, "4.5 5.5 62.5\n");
  fixture.WriteText("mypal.pal", text);
  TableSession session(fixture.Dir(), "");
  const auto& palette = session.game.display.CurrentFrame().palette;
  EXPECT_EQ(palette[0], 4);
  EXPECT_EQ(palette[1], 6);
  EXPECT_EQ(palette[2], 62);
  EXPECT_EQ(palette[3], 1);
}

}  // namespace
}  // namespace halfstep
