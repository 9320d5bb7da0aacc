// Portraits and speech bubbles: the person visited at the upper left with a bubble beside it,
// the party answering from a bubble at the lower left next to its own portrait.
#pragma once

#include "data/picture_files.h"

namespace halfstep {

class Game;

inline constexpr int kPortraitSlotSize = static_cast<int>(kPortraitSlot);

// Portrait n of gamedata/sprites.dat, read afresh from its slot, with its top-left pixel at
// (x, y).
void DrawSprite(Game& g, int x, int y, int portrait);
// The outlines of the visited person's bubble (tail pointing left) and the party's (tail
// pointing right). Neither clears its inside.
void KeeperBubble(Game& g);
void PartyBubble(Game& g);
// The party's five lines of leaving, in the colour in force.
void SayLeaving(Game& g);
// Waits until W, S or A (either case) is pressed; every other key is dropped.
void WaitForCommandKey(Game& g);

}  // namespace halfstep
