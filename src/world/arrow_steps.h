// The arrow keys as the walker's half-tile steps, shared by walking and riding.
#pragma once

#include <string>

namespace halfstep {

struct PositionBlock;

// An arrow key moves (X, Y) by one half-tile step and turns the walker that way (up 2, down 0,
// left 4, right 6); answers whether the key was an arrow.
bool TakeArrowStep(PositionBlock& p, const std::string& key);

}  // namespace halfstep
