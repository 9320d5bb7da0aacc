/*
 * One lookup of the coin decides both what the two bubbles say and whether the party is moved.
 * Without the coin the position stays as it was.
 */
#include "town/toll_booth.h"

#include "party/inventory.h"
#include "shell/game.h"
#include "town/town_screens.h"
#include "ui/portraits.h"

namespace halfstep {

void TollBooth(Game& g) {
  Display& d = g.display;
  DrawSprite(g, 30, 30, kKeeperPortrait);
  DrawSprite(g, 200, 130, kPartyPortrait);
  KeeperBubble(g);
  d.SetTextColour(g.state.TextColour);
  d.PrintAt(3, 11, "Secret toll booth!");
  bool hasCoin = FindItemSlot(g, kMonsterCoin) != kNotHeld;
  PartyBubble(g);
  if (hasCoin) {
    d.PrintAt(5, 14, "You have the ");
    d.PrintAt(6, 14, "Monster Coin");
    d.PrintAt(7, 12, "now i can indeed");
    d.PrintAt(8, 14, "let you pass");
    PrintLines(d, 15, 9, {"Hurray! Lets", "go buy some", "elite stuff"});
    // The booth stays on screen until the key wait below ends. With the extra row added on
    // leaving, the party stands at (26, 14).
    g.pos.X = kTollPassX;
    g.pos.Y = kTollPassY;
  } else {
    PrintLines(d, 5, 14, {"You need the ", "Monster Coin", "before i can", "let you pass"});
    PrintLines(d, 15, 9, {"If you say so", "I'll just leave", "and go whack ", "a few monsters"});
  }
  WaitForCommandKey(g);
}

}  // namespace halfstep
