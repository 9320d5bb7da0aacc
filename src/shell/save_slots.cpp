#include "shell/save_slots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_error.h"
#include "data/save_file.h"
#include "shell/game.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr double kNoticeSeconds = 2.0;
constexpr int kNoticeRow = 23;
// Gold past the game's own limit is cut back by the next ClampStats; beyond 32-bit whole numbers
// it could no longer be printed or compared as one.
constexpr float kMostGold = 2147483520.0f;

// The save file keeps the game's name in its own folder, found whatever the case of its letters.
SaveFile TheSaveFile(const Game& g) {
  return SaveFile(GamedataDir(g.saveDir).Resolve(kSaveFileName));
}

SlotRecords CurrentRecords(const Game& g) { return SlotRecords{g.state, g.pos, g.party}; }

void PutRecords(Game& g, const SlotRecords& records) {
  g.state = records.state;
  g.pos = records.pos;
  g.party = records.party;
}

// A map file that is missing or holds no area is the data's fault, not the slot's.
long MapRecordCount(const Game& g) {
  std::uint64_t records = g.data.Size(kMapFile) / MapRecord::kSize;
  if (records == 0) {
    throw DataError(FileLabel(kMapFile),
                    "holds no area (each area is " + std::to_string(MapRecord::kSize) + " bytes)");
  }
  return static_cast<long>(std::min<std::uint64_t>(records, 32767));
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }
bool OnWalkGrid(int x, int y) { return InRange(x, 0, kLastStepX) && InRange(y, 0, kLastStepY); }

// The walker is drawn with image AnimFrame + WalkerLook + Facing and its mask 25 further on,
// and the phase flips at every draw: both phases must name images of the tile table.
bool WalkerImagesExist(const PositionBlock& p) {
  int base = p.WalkerLook + p.Facing;
  for (int phase : {static_cast<int>(p.AnimFrame), 1 - p.AnimFrame}) {
    int image = base + phase;
    if (!InRange(image, 0, kTileImageCount - 1 - kMaskOffset)) return false;
  }
  return true;
}

bool PositionIsPlayable(const PositionBlock& p, long areas) {
  auto isArea = [&](int area) { return InRange(area, 1, static_cast<int>(areas)); };
  if (!isArea(p.Area) || !OnWalkGrid(p.X, p.Y) || !OnWalkGrid(p.DrawnX, p.DrawnY)) return false;
  if (!WalkerImagesExist(p)) return false;
  if (isArea(p.RideAArea) && !OnWalkGrid(p.RideAX, p.RideAY)) return false;
  if (isArea(p.RideBArea) && !OnWalkGrid(p.RideBX, p.RideBY)) return false;
  return true;
}

// The level divides (by 100 minus it, so it must stay below 100; a level of 0 or below is odd but
// harmless), items and spells are table indices, and a monster picks
// its target until it finds a member with hit points: HP and MaxHP (which HP is held to) below
// 0 would leave a fallen member the game can neither count as fallen nor choose.
bool MemberIsPlayable(const PartyMember& m) {
  if (m.Level > 99) return false;
  if (m.HP < 0 || m.MaxHP < 0) return false;
  for (int id : {m.Weapon, m.Armour, m.Shield, m.Helmet}) {
    if (!InRange(id, 0, kItemCount - 1)) return false;
  }
  for (int spell : m.SpellId) {
    if (!InRange(spell, 0, kSpellCount - 1)) return false;
  }
  return true;
}

// The colour words index the palette and the game's own editor keeps them in range; gold is a
// real the game prints and compares as a whole number, so it must be one a long can hold.
bool StateIsPlayable(const StateBlock& s) {
  for (int colour : {s.TitleColour, s.TextColour, s.BorderColour}) {
    if (!InRange(colour, 0, 255)) return false;
  }
  if (!InRange(s.BorderStep, -6, 6)) return false;
  if (!std::isfinite(s.Gold) || s.Gold < 0 || s.Gold > kMostGold) return false;
  for (int id : s.ChestItem) {
    if (!InRange(id, 0, kItemCount - 1)) return false;
  }
  for (int id : s.InvId) {
    if (!InRange(id, 0, kItemCount - 1)) return false;
  }
  return true;
}

// Centred below the summary screen's frame, whose rings reach down to row 22.
void ShowNotice(Game& g, const std::string& text) {
  g.display.SetTextColour(177);
  g.display.PrintAt(kNoticeRow, (40 - static_cast<int>(text.size())) / 2 + 1, text);
  g.display.WaitSeconds(kNoticeSeconds);
}

}  // namespace

bool SlotIsPlayable(const Game& g, const SlotRecords& records) {
  if (!PositionIsPlayable(records.pos, MapRecordCount(g))) return false;
  for (int m = 1; m <= 3; ++m) {
    if (!MemberIsPlayable(records.party[m])) return false;
  }
  return StateIsPlayable(records.state);
}

void ShowSaveSlots(Game& g, SlotMarkers& markers) {
  Display& d = g.display;
  d.ClearScreen();
  DrawFrame(g, 20, 17, 299, 172, 141, 19, 2);
  SaveFile file = TheSaveFile(g);
  file.EnsureExists();
  d.SetTextColour(177);
  d.PrintAt(6, 11, "Save slot 1");
  auto read = file.ReadMarkers();
  for (int s = 1; s <= kSlotCount; ++s) markers[s] = read[s];
  for (int s = 1; s <= kSlotCount; ++s) {
    int header = 6 + 5 * (s - 1);
    if (s > 1) d.PrintAt(header, 11, "Save slot " + std::to_string(s));
    if (markers[s] == 0) {
      d.PrintAt(header + 1, 16, "no data found");
      continue;
    }
    SlotRecords records = DecodeSlot(file.ReadSlot(s));
    for (int m = 1; m <= 3; ++m) {
      d.MoveCursor(header + m, 13);
      d.PrintText(records.party[m].Name.Full());
      d.PrintText("  Lvl: ");
      d.PrintNumber(static_cast<std::int32_t>(records.party[m].Level));
      d.EndLine();
    }
  }
}

int ChooseSaveSlot(Game& g) {
  switch (CursorMenu(g, 9, 6, 0, 9, 5, kMenuPlain, 113)) {
    case 1:
      return 1;
    case 6:
      return 2;
    case 11:
      return 3;
    default:
      return 0;
  }
}

void LoadSaveSlot(Game& g, int s) { PutRecords(g, DecodeSlot(TheSaveFile(g).ReadSlot(s))); }

void SaveGameDialog(Game& g, int quiet) {
  if (quiet == 0) {
    g.display.PrintAt(15, 9, "Let me tell you");
    g.display.PrintAt(16, 9, "About all my");
    g.display.PrintAt(17, 9, "travels...");
  }
  SlotMarkers markers{};
  ShowSaveSlots(g, markers);
  int s = ChooseSaveSlot(g);
  if (s != 0 && !TheSaveFile(g).WriteSlot(s, CurrentRecords(g))) {
    ShowNotice(g, "The game could not be saved");
  }
  g.display.ClearScreen();
}

// Used by the title menu's Continue: refuses a slot whose values the game cannot use.
bool ContinueFromSlot(Game& g, int s) {
  SaveFile file = TheSaveFile(g);
  SlotRecords records = DecodeSlot(file.ReadSlot(s));
  if (!file.HoldsRecordsOf(s) || !SlotIsPlayable(g, records)) {
    ShowNotice(g, "This saved game is damaged");
    return false;
  }
  PutRecords(g, records);  // the records checked, not the file read again
  return true;
}

}  // namespace halfstep
