// The story's points as a player meets them: every chest still holding its item, the people
// whose words move the story on, and the areas whose first visit does. Found from the game's
// state and the world's data, so they follow whatever content is shipped.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/route.h"

namespace halfstep {

class Game;

struct StoryGoal {
  enum Kind { Chest, Person, Visit } kind = Chest;
  int area = 0;
  Pos at;             // Chest, Person: the position of its cell that the rules search with
  int number = 0;     // Chest: the chest; Person: the first line of its text
  int item = 0;       // Chest: the item inside
  int guardian = 0;   // Chest: the record of the monster that guards the item, 0 for none
  bool last = false;  // the chest whose item ends the game
  std::string name;

  bool Accepts(const Arrival& a, const WalkWorld& world) const;
  bool Accepts(const Place& p) const { return kind == Visit && OnFoot(p.travel) && p.area == area; }
};

// The record of the monster that guards a chest item, or 0 (the game's fixed table).
int GuardianOf(int item);
inline constexpr int kEndingItem = 73;

// What is still to do, in no particular order; the chest that ends the game only once
// nothing else is left.
std::vector<StoryGoal> OpenGoals(const Game& g, const WalkWorld& world);

// A monster's level from the data (0 for a record that is not there), and the level of the
// random battles of an encounter record, weighted by how often each monster comes.
int MonsterLevel(const WalkWorld& world, int record);
double EncounterLevel(const WalkWorld& world, int record);

}  // namespace halfstep
