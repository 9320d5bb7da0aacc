/*
 * Draws the three members' vitals in blocks four rows apart and turns cursor positions into member
 * numbers. The target picker steps by the same four rows, so its stops line up with the printed
 * names, and changing one spacing means changing the other.
 */
#include "party/party_column.h"

#include "shell/game.h"
#include "ui/cursor_menu.h"

namespace halfstep {

namespace {

constexpr int kPickerColour = 143;

// "HP:" or "MP:" then value "/" limit.
void PrintPoints(Game& g, int row, const char* label, std::int16_t value, std::int16_t limit) {
  Display& d = g.display;
  d.MoveCursor(row, 4);
  d.PrintText(label);
  d.PrintNumber(static_cast<std::int32_t>(value));
  d.PrintText("/");
  d.PrintNumber(static_cast<std::int32_t>(limit));
  d.EndLine();
}

}  // namespace

void ShowPartyVitals(Game& g) {
  for (int i = 1; i <= 3; ++i) {
    const PartyMember& m = g.party[i];
    g.display.SetTextColour(g.state.TitleColour);
    g.display.PrintAt(4 * i + 7, 4, m.Name.Full());
    g.display.SetTextColour(g.state.TextColour);
    PrintPoints(g, 4 * i + 8, "HP:", m.HP, m.MaxHP);
    PrintPoints(g, 4 * i + 9, "MP:", m.MP, m.MaxMP);
  }
}

int PickMember(Game& g) {
  int row = CursorMenu(g, 10, 5, 0, 14, 7, kMenuPlain, kPickerColour);
  // Positions 1, 8 and 15 become members 1, 2 and 3, for example (8 + 6) / 7 = 2.
  return row == 0 ? 0 : (row + 6) / 7;
}

int PickTarget(Game& g, int rowSpan) {
  int row = CursorMenu(g, 3, 11, 0, rowSpan, 4, kMenuPlain, kPickerColour);
  return row == 0 ? 0 : (row + 3) / 4;
}

}  // namespace halfstep
