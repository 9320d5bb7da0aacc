/*
 * Runs a visit to the inn: it draws the scene, takes one menu choice, and then rests the party,
 * turns it away, opens the save dialogue or says goodbye. The price is worked out afresh from the
 * current area wherever it is needed, so shown, tested and paid amounts agree.
 */
#include "town/inn.h"

#include "shell/game.h"
#include "shell/save_slots.h"
#include "town/town_screens.h"
#include "ui/cursor_menu.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

constexpr int kInnColour = 30;

}  // namespace

// Area 132 gives (132 - 130) * 15 = 30 gold.
int RestPrice(const Game& g) { return (g.pos.Area - 130) * 15; }

void Inn(Game& g) {
  Display& d = g.display;
  DrawSprite(g, 30, 30, kKeeperPortrait);
  DrawSprite(g, 200, 130, kPartyPortrait);
  KeeperBubble(g);
  d.SetTextColour(kInnColour);
  PrintLines(d, 4, 12, {"Welcome to my Inn", "What do you want?"});
  PrintLabelledAt(d, 7, 15, "Rest - $", static_cast<float>(RestPrice(g)));
  PrintLines(d, 8, 15, {"Save - Not now", "Leave Inn"});
  PrintLabelledAt(d, 10, 15, "$", g.state.Gold);
  int choice = CursorMenu(g, 13, 7, 0, 2, 1, kMenuPlain, kMenuColour);
  PartyBubble(g);
  if (choice == 2) {
    // The save dialogue clears the screen when it closes; the visit ends there.
    SaveGameDialog(g, 0);
    return;
  }
  if (choice == 1) {
    // With whole gold and a price of 30, 30 leaves 0 and is enough, while 29 leaves -1 and is not.
    if (g.state.Gold - RestPrice(g) > -1) {
      InnRest(g);
    } else {
      InnCannotPay(g);
    }
  } else {
    SayLeaving(g);
  }
  WaitForCommandKey(g);
}

// Does not test the gold itself; the caller must have done so.
void InnRest(Game& g) {
  PrintLines(
      g.display, 15, 9,
      {"I wanna snooze!", "I'll pay but", "There best be", "3 beds for us", "(they scare me)"});
  g.state.Gold -= static_cast<float>(RestPrice(g));
  // The fallen rise too.
  for (int m = 1; m <= 3; ++m) {
    g.party[m].HP = g.party[m].MaxHP;
    g.party[m].MP = g.party[m].MaxMP;
  }
}

void InnCannotPay(Game& g) {
  PrintLines(g.display, 15, 9, {"I wanna snooze!", "But i cant pay", "So, bye bye"});
}

}  // namespace halfstep
