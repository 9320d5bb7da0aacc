/*
 * Shows one member's statistics and supplies the drawing helpers for similar screens. ShowStatus
 * picks a member, draws the empty framed screen, fills it row by row and waits for a key. Each row
 * is made in two halves: PrintLabel places the cursor and leaves the line open, and a value
 * printer completes and ends it.
 */
#include "party/status.h"

#include "party/party_column.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

// Ends the line that PrintLabel left open, as PrintName and PrintPair also do, so a label needs
// one of these after it.
void PrintValue(Game& g, std::int32_t value) {
  g.display.PrintNumber(value);
  g.display.EndLine();
}

void PrintName(Game& g, std::string_view name) {
  g.display.PrintText(name);
  g.display.EndLine();
}

void PrintStatusLines(Game& g, const PartyMember& m) {
  constexpr int kColumn = 12;
  PrintLabel(g, 5, kColumn, "NAME: ");
  PrintName(g, m.Name.Full());
  PrintLabel(g, 6, kColumn, "Level: ");
  PrintValue(g, m.Level);
  PrintLabel(g, 7, kColumn, "EXP:");
  PrintPair(g, m.EXP, "/", m.EXPNext);
  PrintLabel(g, 8, kColumn, "HP:");
  PrintPair(g, m.HP, "/", m.MaxHP);
  PrintLabel(g, 9, kColumn, "MP:");
  PrintPair(g, m.MP, "/", m.MaxMP);
  PrintLabel(g, 10, kColumn, "Off:");
  PrintPair(g, m.OffMin, "/", m.OffMax);
  PrintLabel(g, 11, kColumn, "Def:");
  PrintValue(g, m.Def);
  PrintLabel(g, 12, kColumn, "Str:");
  PrintValue(g, m.Str);
  PrintLabel(g, 13, kColumn, "Agi:");
  PrintValue(g, m.Agi);
  PrintLabel(g, 14, kColumn, "Mpow: ");
  PrintValue(g, m.Mpow);
  // The member holds item numbers for the four pieces of equipment, so their names come from the
  // item table.
  PrintLabel(g, 15, kColumn, "WEAPON: ");
  PrintName(g, Item(g, m.Weapon).Name.Full());
  PrintLabel(g, 16, kColumn, "ARMOUR: ");
  PrintName(g, Item(g, m.Armour).Name.Full());
  PrintLabel(g, 17, kColumn, "SHIELD: ");
  PrintName(g, Item(g, m.Shield).Name.Full());
  PrintLabel(g, 18, kColumn, "HELMET: ");
  PrintName(g, Item(g, m.Helmet).Name.Full());
}

}  // namespace

// Clears before drawing, so it must run before any label or value is printed. Portraits count from
// 0, hence member 1 uses sprite 0.
void DrawMemberScreen(Game& g, int member, int colour) {
  g.display.SetTextColour(colour);
  g.display.ClearScreen();
  DrawBorderFrame(g, 5, 5, 315, 190, 10);
  DrawSprite(g, 31, 31, member - 1);
}

void PrintLabel(Game& g, int row, int column, std::string_view label) {
  Display& d = g.display;
  d.SetTextColour(g.state.TitleColour);
  d.MoveCursor(row, column);
  d.PrintText(label);
  d.SetTextColour(g.state.TextColour);
}

// Takes 32-bit values so that EXP and the 16-bit HP and MP can share it.
void PrintPair(Game& g, std::int32_t value, std::string_view separator, std::int32_t limit) {
  Display& d = g.display;
  d.PrintNumber(value);
  d.PrintText(separator);
  d.PrintNumber(limit);
  d.EndLine();
}

void ShowStatus(Game& g) {
  int member = PickMember(g);
  if (member == 0) return;
  DrawMemberScreen(g, member, g.state.TextColour);
  PrintStatusLines(g, g.party[member]);
  g.display.WaitAnyKey();
}

}  // namespace halfstep
