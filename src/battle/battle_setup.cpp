/*
 * Prepares a battle: it paints the screen, loads one to three monsters into the slots and offers
 * the drawing helpers used during the fight. SetUpBattle draws the background, panel and frame
 * first, then empties the slots and fills them from a fixed monster or from the area's encounter
 * record. File data passes through Piece, which keeps the raw bytes in Game so that later battles
 * need not read them again. MonsterSlots, SlotMonsterNumber and MonsterCount are what the turn
 * loop, the damage code and the victory screen work from afterwards.
 */
#include "battle/battle_setup.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/monster_records.h"
#include "data/rounding.h"
#include "shell/game.h"
#include "ui/frames.h"
#include "ui/image.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kLowerBandTop = 122;
constexpr int kSlotLeft = 20;
constexpr int kSlotSpacing = 95;
constexpr int kPictureTop = 15;
constexpr int kBarTop = 10;
constexpr int kBarBottom = 12;
constexpr int kBarWidth = 90;
constexpr int kBarColour = 89;
constexpr int kBackgroundPasses = 10;
constexpr int kBackgroundBands = 14;
constexpr int kDeepWaterTile = 1;
constexpr int kFirstDungeonArea = 87;
constexpr int kPercent = 100;
constexpr std::size_t kRowBlockSize = kImageHeaderSize + kBackgroundWidth;

// Slots count from 1, so their left edges are 20, 115 and 210; pictures and hit-point bars share
// them.
int SlotLeft(int slot) { return kSlotLeft + kSlotSpacing * (slot - 1); }

enum BattleFile { kMonsters, kEncounters, kPictures, kBackgrounds };

// A piece of a battle file, read from the file the first time it is asked for.
template <typename Read>
const std::vector<std::uint8_t>& Piece(Game& g, BattleFile file, long number, Read read) {
  // The file is part of the key because each file has its own numbering, and the same number
  // occurs in several.
  auto key = std::make_pair(static_cast<int>(file), number);
  auto found = g.battleFilePieces.find(key);
  // read runs only on a miss. If it throws, nothing is stored and the next request tries again.
  if (found == g.battleFilePieces.end()) found = g.battleFilePieces.emplace(key, read()).first;
  return found->second;
}

MonsterRecord ReadMonster(Game& g, int monsterNumber) {
  // Monster numbers start at 0 and records at 1. A battle asked for with fixedMonster 5 uses
  // monster number 4 and so record 5.
  long record = monsterNumber + 1L;
  const auto& bytes = Piece(g, kMonsters, record, [&] {
    return g.data.ReadRecord(kMonsterFile, MonsterRecord::kSize, record);
  });
  // The fixed-size span requires exactly kSize bytes. Decoding makes a fresh record each time, so
  // wounds dealt in a slot never reach the kept bytes.
  return MonsterRecord::Decode(std::span<const std::uint8_t, MonsterRecord::kSize>(bytes));
}

EncounterRecord ReadEncounter(Game& g, long record) {
  const auto& bytes = Piece(g, kEncounters, record, [&] {
    return g.data.ReadRecord(kEncounterFile, EncounterRecord::kSize, record);
  });
  return EncounterRecord::Decode(std::span<const std::uint8_t, EncounterRecord::kSize>(bytes));
}

const std::vector<std::uint8_t>& ReadPicture(Game& g, int monsterNumber) {
  return Piece(g, kPictures, monsterNumber, [&] {
    std::string what = "monster picture " + std::to_string(monsterNumber);
    // Must come before the conversion to unsigned below, which would turn a negative number into a
    // huge file offset.
    if (monsterNumber < 0) throw DataError(kMonsterPictureFile, what + " does not exist");
    return g.data.ReadAt(kMonsterPictureFile,
                         static_cast<std::uint64_t>(monsterNumber) * kMonsterPictureSize,
                         kMonsterPictureSize, what);
  });
}

// A background is kept as one image block per shown row. Only the rows the screen shows are
// read, so a file that holds just those still draws.
const std::vector<std::uint8_t>& ReadBackground(Game& g, int background) {
  return Piece(g, kBackgrounds, background, [&] {
    auto pixels =
        g.data.ReadAt(kBackgroundFile, static_cast<std::uint64_t>(background) * kBackgroundSize,
                      static_cast<std::size_t>(kBackgroundShownRows) * kBackgroundWidth,
                      "background " + std::to_string(background));
    // Rows are joined without gaps, each a header followed by its pixels, so row y starts at y *
    // kRowBlockSize. DrawBattleBackground cuts them out by that rule.
    std::vector<std::uint8_t> rows;
    rows.reserve(kBackgroundShownRows * kRowBlockSize);
    for (int y = 0; y < kBackgroundShownRows; ++y) {
      auto row = MakeImageBlock(
          kBackgroundWidth, 1,
          std::span<const std::uint8_t>(pixels).subspan(y * kBackgroundWidth, kBackgroundWidth));
      rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
  });
}

// Paints every pixel the picture has (its zero bytes are clear) in the picture's own colour, or
// in `colour` when one is given.
void WalkPicture(Game& g, int monsterNumber, int slot, int colour) {
  const auto& picture = ReadPicture(g, monsterNumber);
  int left = SlotLeft(slot);
  for (int row = 0; row < kMonsterPictureHeight; ++row) {
    for (int column = 0; column < kMonsterPictureWidth; ++column) {
      std::uint8_t byte = picture[row * kMonsterPictureWidth + column];
      // A negative colour means the picture's own; 0 cannot serve for that, since EraseMonster
      // paints with it.
      if (byte != 0)
        g.display.SetPixel(left + column, kPictureTop + row, colour < 0 ? byte : colour);
    }
  }
}

// The answer is the first of three neighbouring backgrounds, from which DrawBattleBackground picks
// one: tile 22 gives base 2 and so background 2, 3 or 4.
int BackgroundBase(int tile, int area) {
  switch (tile) {
    case 22:
      return 2;
    case 24:
      return 4;
    case 26:
    case 79:
      return 6;
    case 28:
      return 8;
    case 23:
      return 10;
    case 7:
    case 16:
    case 17:
      return area >= kFirstDungeonArea ? 8 : 6;
    default:
      return 0;
  }
}

void EmptySlots(Game& g) {
  for (int slot = 1; slot <= kMonsterSlotCount; ++slot) {
    g.SlotMonsterNumber[slot] = 0;
    MonsterRecord& m = g.MonsterSlots[slot];
    // These fields are read from all three slots even when fewer monsters appear: hit points for
    // the win test, gold and experience for the rewards, agility for the turn order. Values left
    // from an earlier battle would count there.
    m.HP = m.Gold = m.EXP = m.Agi = 0;
  }
}

void FillSlot(Game& g, int slot, int monsterNumber, int nameColumn) {
  // EraseMonster later finds the picture to paint over by this number.
  g.SlotMonsterNumber[slot] = static_cast<std::int16_t>(monsterNumber);
  MonsterRecord& m = g.MonsterSlots[slot];
  m = ReadMonster(g, monsterNumber);
  g.display.PrintAt(1, nameColumn, m.Name.Trimmed());
  DrawHpBar(g, slot, m.HP, m.MaxHP);
  DrawMonster(g, monsterNumber, slot);
}

int MonsterCountFor(const EncounterRecord& e, int roll) {
  // The first limit is exclusive and the second inclusive. With OneBelow 40 and TwoSpan 35, rolls
  // 1 to 39 give one monster, 40 to 75 two, and 76 to 100 three.
  if (roll < e.OneBelow) return 1;
  if (roll <= e.OneBelow + e.TwoSpan) return 2;
  return 3;
}

// The first entry whose running sum of chances reaches the roll; entry 0 takes every roll
// beyond all five sums.
int EntryFor(const EncounterRecord& e, int roll) {
  int sum = 0;
  for (int entry = 0; entry < kEncounterEntries; ++entry) {
    sum += e.MonsterChance[entry];
    // With chances 30, 30, 20, 10 and 5, roll 30 gives entry 0, roll 31 entry 1, and rolls 96 to
    // 100 fall through to entry 0.
    if (roll <= sum) return entry;
  }
  return 0;
}

void SetUpRandomEncounter(Game& g) {
  long record = g.pos.Area;
  // Deep water has encounter records of its own, a fixed distance after those of the areas.
  if (TileUnderWalker(g) == kDeepWaterTile) record += EncounterRecord::kDeepWaterOffset;
  EncounterRecord e = ReadEncounter(g, record);
  g.MonsterCount = static_cast<std::int16_t>(MonsterCountFor(e, g.chance.Whole(1, kPercent)));
  for (int slot = 1; slot <= g.MonsterCount; ++slot) {
    // Rolled anew for each slot, so the same monster can appear more than once. The names start at
    // columns 4, 16 and 28.
    int entry = EntryFor(e, g.chance.Whole(1, kPercent));
    FillSlot(g, slot, e.MonsterNumber[entry], 12 * (slot - 1) + 4);
  }
}

}  // namespace

void SetUpBattle(Game& g, int fixedMonster) {
  Display& d = g.display;
  d.FillRect(0, kLowerBandTop, kScreenWidth, kScreenHeight, 0);
  DrawBattleBackground(g);
  DrawBattleStatus(g);
  d.SetTextColour(g.state.TextColour);
  // Drawn after the background, whose last row is 126 and so reaches into the lower band that
  // starts at 122.
  DrawBorderFrame(g, -2, kLowerBandTop, 307, kScreenHeight, 4);
  DrawSeparatorLine(g);
  // Has to come before the slots are filled, or it would wipe the new monsters.
  EmptySlots(g);
  if (fixedMonster >= 1) {
    FillSlot(g, 1, fixedMonster - 1, 5);
    g.MonsterCount = 1;
  } else {
    SetUpRandomEncounter(g);
  }
}

void DrawBattleBackground(Game& g) {
  int base = BackgroundBase(TileUnderWalker(g), g.pos.Area);
  int background = base + g.chance.Whole(0, 2);
  std::span<const std::uint8_t> rows = ReadBackground(g, background);
  Display& d = g.display;
  for (int pass = 0; pass < kBackgroundPasses; ++pass) {
    for (int band = 0; band < kBackgroundBands; ++band) {
      // Pass 0 draws rows 0, 9, up to 117. Pass 9 draws rows 9 to 117 a second time and adds row
      // 126, so the kept background must have at least 127 rows.
      int y = 9 * band + pass;
      d.PutImage(0, y, rows.subspan(y * kRowBlockSize, kRowBlockSize), PutMode::Copy);
    }
    // Each sweep is shown as it is drawn, so the picture visibly builds up.
    d.WaitRetrace();
  }
}

void DrawMonster(Game& g, int monsterNumber, int slot) { WalkPicture(g, monsterNumber, slot, -1); }

void EraseMonster(Game& g, int slot) { WalkPicture(g, g.SlotMonsterNumber[slot], slot, 0); }

void DrawHpBar(Game& g, int slot, int hp, int maxHp) {
  int left = SlotLeft(slot);
  // The whole bar is blanked first, so that a shorter one leaves nothing of the longer one behind.
  g.display.FillRect(left, kBarTop, left + kBarWidth, kBarBottom, 0);
  // A record without hit points has nothing to measure against: its bar stays empty.
  if (maxHp == 0) return;
  // In slot 2, 25 of 50 hit points give width 45 and a bar from x 115 to 160. Hit points below 0
  // give a negative width, and nothing is drawn.
  float width = static_cast<float>(hp) / static_cast<float>(maxHp) * kBarWidth;
  if (width > 0) {
    g.display.FillRect(left, kBarTop, RoundToInt16(left + width), kBarBottom, kBarColour);
  }
}

void DrawBattleStatus(Game& g) {
  Display& d = g.display;
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(21, 2, "Name");
  d.PrintAt(21, 14, "HitPoints");
  d.PrintAt(21, 27, "MagicPoints");
  d.SetTextColour(g.state.TextColour);
  for (int k = 1; k <= 3; ++k) {
    const PartyMember& m = g.party[k];
    int row = 21 + k;
    // Blanks columns 13 to 27 before the new figures, which may have fewer digits than the old
    // ones.
    d.PrintAt(row, 13, std::string(15, ' '));
    d.PrintAt(row, 2, m.Name.Full());
    d.MoveCursor(row, 13);
    d.PrintNumber(static_cast<std::int32_t>(m.HP));
    d.PrintText("/");
    d.PrintNumber(static_cast<std::int32_t>(m.MaxHP));
    d.EndLine();
    d.MoveCursor(row, 27);
    d.PrintNumber(static_cast<std::int32_t>(m.MP));
    d.PrintText("/");
    d.PrintNumber(static_cast<std::int32_t>(m.MaxMP));
    d.EndLine();
  }
}

// Starts one pixel right of the line at x 57, so the command words stay, while the target list and
// its line at x 206 are wiped.
void ClearMessageArea(Game& g) { g.display.FillRect(58, 127, 298, 159, 0); }

}  // namespace halfstep
