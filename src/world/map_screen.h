// Map screens: the tile images, drawing the current area and the walker.
#pragma once

#include <cstdint>
#include <span>

#include "ui/display.h"

namespace halfstep {

class Game;
struct Image;

inline constexpr int kTileSize = 17;
// The walker stands on half-tile steps 0..kLastStepX across and 0..kLastStepY down; one step
// past either end leaves the screen.
inline constexpr int kLastStepX = 34;
inline constexpr int kLastStepY = 20;

// Image numbers with a role besides being a map tile.
inline constexpr int kRideBImage = 17;
inline constexpr int kRideAImage = 28;
inline constexpr int kRideAMaskImage = 53;
inline constexpr int kMaskOffset = 25;  // the mask of walker image k is image k + 25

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
// The tile under the walker's own position.
int TileUnderWalker(const Game& g);

// The 17 x 17 patch of a walker or object at half-tile position (x, y): grabbed into `patch`,
// or `block` put there. A position off the grid is held at the screen's edge, so no data can
// make a patch leave the screen.
void GrabPatch(Game& g, int x, int y, Image& patch);
void PutPatch(Game& g, int x, int y, std::span<const std::uint8_t> block, PutMode mode);
// A figure over the background at (x, y): its mask in mode And, then the figure in mode Or.
void PutMaskedFigure(Game& g, int x, int y, int image, int mask);
// The ridable objects' pictures at half-tile position (x, y).
void DrawRideA(Game& g, int x, int y);
void DrawRideB(Game& g, int x, int y);
// Takes WalkerBackground at the walker's position (X, Y).
void GrabWalkerBackground(Game& g);

}  // namespace halfstep
