// The three save slots: the summary screen, loading a slot and the save dialogue.
#pragma once

#include <array>
#include <cstdint>

namespace halfstep {

class Game;
struct SlotRecords;

using SlotMarkers = std::array<std::uint8_t, 4>;  // index 1..3; index 0 stays 0

// Draws the slot summary screen (creating an empty save file when there is none) and fills
// markers 1..3.
void ShowSaveSlots(Game& g, SlotMarkers& markers);
// The slot menu of the summary screen: 1, 2 or 3, or 0 when the player backs out.
int ChooseSaveSlot(Game& g);
// Copies slot s into the game's records.
void LoadSaveSlot(Game& g, int s);
// Lets the player pick a slot and writes the game into it; quiet is 0 from the inn (the party
// speaks first), 1 from the field menu.
void SaveGameDialog(Game& g, int quiet);

// Loads slot s for Continue unless it is damaged, in which case a short notice is shown and
// nothing changes. Returns whether the slot was loaded.
bool ContinueFromSlot(Game& g, int s);

// Whether a slot's records can be played: every value the game uses as a table index, a screen
// position, a divisor or what ends a loop must be one the game can use. Values that are merely
// unusual (HP above MaxHP, a fractional gold) are played as they are. A map file that holds no
// area is a DataError: the data is at fault, not the slot.
bool SlotIsPlayable(const Game& g, const SlotRecords& records);

}  // namespace halfstep
