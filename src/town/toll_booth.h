// The toll booth: the party passes to the far side only while it carries the Monster Coin,
// which the booth looks for on every visit and never takes.
#pragma once

namespace halfstep {

class Game;

inline constexpr int kMonsterCoin = 71;
// Where the booth puts a party it lets through; leaving the building adds one row.
inline constexpr int kTollPassX = 26;
inline constexpr int kTollPassY = 13;

// The whole visit; called on a cleared screen.
void TollBooth(Game& g);

}  // namespace halfstep
