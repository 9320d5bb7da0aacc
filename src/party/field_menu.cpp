/*
 * Runs the party menu as a loop: draw the whole screen, wait for a choice, run the chosen screen,
 * then draw again. Because every round starts from a cleared display, levels, points and gold are
 * read afresh after each visit, and the other screens need not restore the picture.
 */
#include "party/field_menu.h"

#include <array>

#include "party/equipment.h"
#include "party/item_menu.h"
#include "party/magic_menu.h"
#include "party/status.h"
#include "shell/game.h"
#include "shell/save_slots.h"
#include "ui/colour_settings.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"
#include "ui/portraits.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

// The menu's results count rows from its top row at a step of 2.
enum Choice { kItem = 1, kEquip = 3, kMagic = 5, kStatus = 7, kColours = 9, kSave = 11 };

constexpr int kLastOutdoorArea = 64;
constexpr int kIndoorSaveColour = 127;
constexpr int kFromFieldMenu = 1;  // the save dialogue without the innkeeper's words

void PrintChoices(Game& g) {
  Display& d = g.display;
  d.PrintAt(5, 30, "ITEM");
  d.PrintAt(7, 30, "EQUIP");
  d.PrintAt(9, 30, "MAGIC");
  d.PrintAt(11, 30, "STATUS");
  d.PrintAt(13, 30, "COLOURS");
  // Area 64 still gets the normal colour and 65 the other one. Only the colour depends on the
  // area: FieldMenu passes the choice on either way.
  if (g.pos.Area > kLastOutdoorArea) d.SetTextColour(kIndoorSaveColour);
  d.PrintAt(15, 30, "SAVE");
  // Put back because the gold and the members are printed after this in the normal colour.
  d.SetTextColour(g.state.TextColour);
}

void PrintPoints(Game& g, int row, int column, const char* label, std::int16_t value,
                 std::int16_t limit) {
  g.display.MoveCursor(row, column);
  g.display.PrintText(label);
  PrintPair(g, value, "/", limit);
}

void PrintMember(Game& g, int i) {
  Display& d = g.display;
  const PartyMember& m = g.party[i];
  // Each member has a block of seven rows, so members 1, 2 and 3 start at rows 4, 11 and 18.
  int top = 7 * (i - 1) + 4;
  d.MoveCursor(top, 13);
  d.PrintText("Lv:");
  d.PrintNumber(static_cast<std::int32_t>(m.Level));
  d.EndLine();
  d.PrintAt(top + 1, 12, m.Name.Full());
  PrintPoints(g, top + 2, 10, "HP", m.HP, m.MaxHP);
  PrintPoints(g, top + 3, 11, "MP", m.MP, m.MaxMP);
}

}  // namespace

void DrawFieldMenu(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  d.SetTextColour(g.state.TextColour);
  DrawBorderFrame(g, 20, 8, 202, 192, 9);
  DrawBorderFrame(g, 203, 8, 302, 192, 9);
  constexpr std::array<int, 3> kPortraitY{30, 82, 141};
  // The sprites and their heights count from 0, while the party counts from 1.
  for (int i = 0; i < 3; ++i) DrawSprite(g, 30, kPortraitY[i], i);
  PrintChoices(g);
  d.MoveCursor(17, 28);
  d.PrintText("G");
  d.PrintNumber(g.state.Gold);
  d.EndLine();
  for (int i = 1; i <= 3; ++i) PrintMember(g, i);
}

void FieldMenu(Game& g) {
  for (;;) {
    DrawFieldMenu(g);
    // A result is the choice's text row less 4: EQUIP on row 7 gives 3, SAVE on row 15 gives 11.
    switch (CursorMenu(g, 29, 5, 0, 9, 2, kMenuPlain, 113)) {
      case 0:
        g.display.ClearScreen();
        LoadMapScreen(g);
        return;
      case kItem:
        ItemMenu(g);
        break;
      case kEquip:
        EquipMenu(g);
        break;
      case kMagic:
        MagicMenu(g);
        break;
      case kStatus:
        ShowStatus(g);
        break;
      case kColours:
        // Takes the drawing routine along; each call of it reads TextColour from the state again.
        ColourSettings(g, DrawFieldMenu);
        break;
      case kSave:
        SaveGameDialog(g, kFromFieldMenu);
        break;
      default:
        break;
    }
  }
}

}  // namespace halfstep
