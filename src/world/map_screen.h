// Map screens: the tile images, drawing the current area and the walker.
#pragma once

#include <cstdint>
#include <span>

namespace halfstep {

class Game;

inline constexpr int kTileSize = 17;

void LoadTileImages(Game& g);
// Reads the current area's map, draws it with the ridable objects and runs the area's hooks.
void LoadMapScreen(Game& g);
// Moves the walker's picture to (X, Y); keep = 1 when the old background must not be put back
// because the screen was drawn afresh since.
void DrawWalker(Game& g, int keep);

// Image k of the tile table (an image block of 17 x 17).
std::span<const std::uint8_t> TileImage(const Game& g, int k);
// The pixel at which a walker or object at half-tile position v is drawn: 8.5 v, ties to even.
int PixelOf(int v);
// The map cell index a half-tile position belongs to: v / 2, ties to even.
int CellOf(int v);
// The tile under the walker at (x, y), for any x and y the game can produce.
int TileAt(const Game& g, int x, int y);

}  // namespace halfstep
