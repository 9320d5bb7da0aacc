// Moving between areas: off a screen edge of the outdoor world, or through a town link.
#pragma once

namespace halfstep {

class Game;

// The outdoor areas 1 to 64 as screens in rows of 8, wrapping at the edges.
int AreaAbove(int area);
int AreaBelow(int area);
int AreaLeftOf(int area);
int AreaRightOf(int area);

// Off a screen edge (X -1 or 35, Y -1 or 21): the neighbouring outdoor screen, entered at the
// opposite edge. Does nothing when the walker is on the screen.
void CrossScreenEdge(Game& g);

// Follows the first town link holding the walker's position to its area and entry position.
// Returns false, with the step taken back and nothing drawn, when no link holds the position
// or the link's entry position lies off the screen.
bool FollowTransition(Game& g);

}  // namespace halfstep
