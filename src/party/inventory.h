// The party's shared inventory: finding an item's slot, the first free slot, and the one way
// every part of the game adds items to it.
#pragma once

#include <string_view>

namespace halfstep {

class Game;

// FindItemSlot's answer for an item no slot holds. Slot 90 itself is therefore never used:
// an item lying there would read as not held, so slots 1 to 89 are the usable ones.
inline constexpr int kNotHeld = 90;
inline constexpr int kLastUsableSlot = 89;
// The most of one item that stores, chests and rewards put in a slot.
inline constexpr int kMostHeld = 99;
// What an adder tells the player when the item fits nowhere.
inline constexpr std::string_view kNoRoomText = "No room to carry it";

// The highest-numbered slot holding the item, or kNotHeld.
int FindItemSlot(const Game& g, int item);
// The lowest slot from 1 to 89 whose quantity is 0, or 0 when all of them are in use.
int FindFreeSlot(const Game& g);
// The slot an added item goes to: the one holding it, else the lowest free one; 0 when no
// slot holds it and none is free.
int SlotForItem(const Game& g, int item);
// Adds `count` of the item to SlotForItem's slot and answers that slot; answers 0 (and
// changes nothing) when there is no room, or when the slot's quantity would pass 32767. Limits on
// quantities are the callers' own.
int AddItem(Game& g, int item, int count = 1);
// True for a slot number from 1 to 90 (slot 0 is never used).
bool IsInventorySlot(int slot);
// Takes one item from the slot; a slot whose quantity reaches 0 holds item 0 at once. An empty
// slot gives nothing and stays empty.
void UseUpOne(Game& g, int slot);

}  // namespace halfstep
