// Reachability: the world walked from a new game with the game's own rules, to find which
// story points a player can reach. The walk keeps the story's state as it grows (chests
// opened, people talked to, the boat and the flyer placed, the opened way of area 65) and
// assumes that whatever was reached once can be reached again; a world whose one-way passages
// strand the boat or the flyer is not caught.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "gamedata_view.h"

namespace halfstep {

struct StoryPoint {
  std::string file;  // the file whose record or cell it is
  int area = 0;
  std::string where;
  std::string what;  // "chest 3 (item 2)", "the trainer"
  bool reached = false;
};

struct Reach {
  std::set<int> areas;           // every area the party can stand in
  std::set<int> battleAreas;     // areas whose encounter record a battle can read
  std::set<int> deepWaterAreas;  // areas whose record a + 200 a battle can read
  bool sceneReached = false;     // the opened way of area 65 is part of the walk
  std::vector<StoryPoint> points;
};

// Walks the world; landings on blocking tiles found on the way are added to `violations`.
Reach ExploreWorld(const GameView& view, Violations& violations);

}  // namespace halfstep
