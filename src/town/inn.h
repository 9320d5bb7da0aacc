// The inn: a night's rest for every member at a price that grows with the area, or saving the
// game.
#pragma once

namespace halfstep {

class Game;

// The price of a rest here: (Area - 130) x 15 gold.
int RestPrice(const Game& g);
// The whole visit; called on a cleared screen.
void Inn(Game& g);
// The party's lines, the payment, and every member's hit and magic points restored.
void InnRest(Game& g);
// The party's lines when the gold does not reach the price; nothing changes.
void InnCannotPay(Game& g);

}  // namespace halfstep
