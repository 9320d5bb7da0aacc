/*
 * Shows two title pictures, each until a key is pressed, and then runs the menu from which games
 * are started or continued. Both ways into a game put its records in place first and then share
 * one path into the map and the exploration loop. When that path returns, the menu is drawn again.
 */
#include "shell/title.h"

#include "data/rounding.h"
#include "shell/exploration.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "shell/save_slots.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr const char* kPressAnyKey = "Press any key to continue";

// CursorMenu counts its rows from 1, so these values follow the order in which DrawTitleMenu
// prints them.
enum TitleChoice { kContinue = 1, kNewGame = 2, kEndGame = 3 };

void DrawTitleMenu(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  DrawFrame(g, 50, 51, 272, 142, 141, 19, 2);
  d.SetTextColour(179);
  d.PrintAt(11, 19, "Continue");
  d.PrintAt(12, 19, "New Game");
  d.PrintAt(13, 19, "End Game");
}

void PlayGame(Game& g) {
  LoadMapScreen(g);
  ExplorationLoop(g);
}

void Continue(Game& g) {
  SlotMarkers markers{};
  ShowSaveSlots(g, markers);
  int s = ChooseSaveSlot(g);
  // The order matters: backing out gives 0, and an empty slot has marker 0, so neither reaches the
  // slot check with its damage notice.
  if (s != 0 && markers[s] != 0 && ContinueFromSlot(g, s)) PlayGame(g);
}

}  // namespace

void ShowTitle(Game& g) {
  Display& d = g.display;
  // Picks picture 3 or 4: a draw of 0.7 gives Int(1.4) + 3 = 4.
  d.ShowBackdrop(g.data, Int(g.chance.Random() * 2) + 3);
  d.SetTextColour(151);
  d.PrintAt(22, 2, kPressAnyKey);
  d.WaitAnyKey();
  // 25 spaces cover the prompt exactly.
  d.PrintAt(22, 2, std::string(25, ' '));
  d.ShowBackdrop(g.data, 5);
  d.SetTextColour(158);
  d.PrintAt(22, 2, kPressAnyKey);
  d.WaitAnyKey();
  d.ClearScreen();
}

void TitleMenu(Game& g) {
  for (;;) {
    DrawTitleMenu(g);
    switch (CursorMenu(g, 15, 11, 0, 2, 1, kMenuPlain, 113)) {
      case kContinue:
        Continue(g);
        break;
      case kNewGame:
        StartNewGame(g);
        PlayGame(g);
        break;
      case kEndGame:
        g.display.SetTextColour(123);
        throw ProgramEnded();
      default:
        break;  // S only redraws the menu
    }
  }
}

}  // namespace halfstep
