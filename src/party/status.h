// The full status screen of one member, and the pieces of it that the equipment and magic
// screens share: the framed screen with the member's portrait, and labels with their values.
#pragma once

#include <cstdint>
#include <string_view>

namespace halfstep {

class Game;

// Asks for a member with the member picker and shows that member's status until a key is
// pressed; S on the picker shows nothing.
void ShowStatus(Game& g);

// Sets the colour, clears the screen and draws the ten-ring border frame with the member's
// portrait (1..3) at its upper left.
void DrawMemberScreen(Game& g, int member, int colour);
// The label at (row, column) in TitleColour, leaving the cursor after it and TextColour in force
// for the value that follows.
void PrintLabel(Game& g, int row, int column, std::string_view label);
// "value", the separator and "limit" in the number format, then the line ends.
void PrintPair(Game& g, std::int32_t value, std::string_view separator, std::int32_t limit);

}  // namespace halfstep
