/*
 * Nested outlines, filled boxes and the separator line go straight to the display, with border
 * colours read from the game state at each call.
 */
#include "ui/frames.h"

#include "shell/game.h"

namespace halfstep {

void DrawFrame(Game& g, int x1, int y1, int x2, int y2, int base, int count, int step) {
  // Counting from 1 leaves the given rectangle itself undrawn, and the first ring already has
  // colour base + step.
  for (int i = 1; i <= count; ++i) {
    g.display.DrawRect(x1 + i, y1 + i, x2 - i, y2 - i, base + step * i);
  }
}

void DrawBorderFrame(Game& g, int x1, int y1, int x2, int y2, int count) {
  DrawFrame(g, x1, y1, x2, y2, g.state.BorderColour, count, g.state.BorderStep);
}

void FillBox(Game& g, int x1, int y1, int x2, int y2, int colour) {
  g.display.FillRect(x1, y1, x2, y2, colour);
}

int SeparatorColour(const Game& g) { return g.state.BorderColour + 3 * g.state.BorderStep; }

void DrawSeparatorLine(Game& g) { g.display.DrawLine(3, 160, 302, 160, SeparatorColour(g)); }

}  // namespace halfstep
