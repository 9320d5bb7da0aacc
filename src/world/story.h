// The story's fixed numbers: the ten story flags, the texts of the chain that changes them, the
// boat's first mooring and the chest items whose taking wakes a guardian.
#pragma once

#include <array>

namespace halfstep {

// StoryFlag(k): all 0 when the program starts; a new game clears 1 to 9 and keeps 0.
inline constexpr int kFlagShardTaken = 0;      // the chest of item 72 was opened
inline constexpr int kFlagSceneDone = 1;       // the walk of area 65 has played; its way is open
inline constexpr int kFlagLadyPleaded = 2;     // the lady's first plea was heard
inline constexpr int kFlagWitchOverheard = 3;  // the witch was overheard and the party fled
inline constexpr int kFlagBoatGiven = 4;       // the lady has given her boat (object B)
inline constexpr int kFlagFlyerPlaced = 5;     // object A has been sent to its first place

// The records of text.dat the chain goes through.
inline constexpr int kLadyPleaText = 163;
inline constexpr int kLadyBoatText = 173, kLadyBoatLines = 5;
inline constexpr int kLadyLaterText = 160, kLadyLaterLines = 3;
inline constexpr int kWitchGreetingText = 188;
inline constexpr int kWitchOverheardText = 192;

// Where the lady's boat waits once she has given it.
inline constexpr int kBoatMooringArea = 46, kBoatMooringX = 5, kBoatMooringY = 11;

// The scene of area 65 takes this item away; the last guarded item leads to the ending.
inline constexpr int kShardItem = 72;
inline constexpr int kCrownItem = 73;

// Taking a guarded item from its chest brings a fight with this monster record.
struct GuardedItem {
  int item;
  int monster;
};
inline constexpr std::array<GuardedItem, 8> kGuardedItems{{
    {72, 1},
    {33, 54},
    {34, 52},
    {35, 56},
    {59, 51},
    {69, 54},
    {48, 53},
    {73, 57},
}};

// The guardian of an item, or 0 for an item nobody guards.
constexpr int GuardianOf(int item) {
  for (const GuardedItem& g : kGuardedItems) {
    if (g.item == item) return g.monster;
  }
  return 0;
}

}  // namespace halfstep
