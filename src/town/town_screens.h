// What the town's screens share: the party's portrait and the menu colour, printing a run of
// lines or a number at a cell, and taking the next key.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace halfstep {

class Display;

inline constexpr int kPartyPortrait = 0;   // stands for the whole party in the buildings
inline constexpr int kKeeperPortrait = 3;  // the innkeeper and the toll keeper
inline constexpr int kMenuColour = 113;

// Each line at (firstRow + i, column), in the colour in force.
void PrintLines(Display& d, int firstRow, int column,
                std::initializer_list<std::string_view> lines);
// A value in the number format at (row, column), with a line end.
void PrintNumberAt(Display& d, int row, int column, std::int32_t value);
void PrintNumberAt(Display& d, int row, int column, float value);
// `text` and then a value in the number format at (row, column), with a line end.
void PrintLabelledAt(Display& d, int row, int column, std::string_view text, float value);
// Polls until a key arrives and answers it.
std::string NextKey(Display& d);

}  // namespace halfstep
