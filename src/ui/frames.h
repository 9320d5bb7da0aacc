// Bevelled frames and filled boxes.
#pragma once

namespace halfstep {

class Game;

// `count` nested outlines inside (x1, y1)-(x2, y2); ring i is one pixel further in than ring
// i - 1 and has colour base + i x step.
void DrawFrame(Game& g, int x1, int y1, int x2, int y2, int base, int count, int step);
// A frame in the player's border colours.
void DrawBorderFrame(Game& g, int x1, int y1, int x2, int y2, int count);
void FillBox(Game& g, int x1, int y1, int x2, int y2, int colour);
// The colour of a border frame's third ring, used for the battle screen's lines.
int SeparatorColour(const Game& g);
void DrawSeparatorLine(Game& g);

}  // namespace halfstep
