// One key's worth of moving through the world by the game's own rules: a step on foot, on the
// boat or on the flyer, with what the step runs into. The check's reachability walk and the
// autoplayer's route finder both move by these, so they cannot disagree about the world.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gamedata_view.h"
#include "world_rules.h"

namespace halfstep {

// What the story has opened, as far as it changes where a step leads.
struct WalkStory {
  bool coin = false;    // the party carries the toll booth's coin
  bool shard = false;   // it carries the shard: entering area 65 plays the scene there
  bool opened = false;  // area 65's sealed way is open
};

// Walking off an outdoor screen onto a tile that blocks: a fault of the outdoor grid.
struct WallLanding {
  int fromArea = 0, area = 0;
  Pos p;
  int tile = 0;
};

// One pass of the exploration loop for a party on foot.
struct FootStep {
  bool ok = false;          // false: the step leads off the grid or into an area that is not there
  int area = 0;             // the area the pass ends in (also when not ok, for what it ran into)
  Pos p;                    // where the party stands when the pass ends
  bool counted = false;     // the step counts towards a random battle
  bool boardsBoat = false;  // it stepped onto the moored boat's cell
  bool passedToll = false;  // the toll booth let it through to the far side
  bool storyDependent = false;             // the outcome rests on the story's state
  std::optional<Pos> chest, person, door;  // the positions that opened, talked or entered
  // Areas entered on the way, in order: an edge and two transitions at most.
  std::array<int, 3> entered{};
  int enteredCount = 0;
  bool scene = false;  // the scene of area 65 played on the way
  std::optional<WallLanding> wall;
};

// One key on the boat.
struct BoatStep {
  enum Kind { Stay, Sail, Land } kind = Stay;
  int area = 0;  // Sail: where the boat is now; Land: where the party steps ashore
  Pos p;         // Land: the landing or dock cell (the boat stays where it was)
};

// Whether the boat is moored at a position.
using BoatAt = std::function<bool(int area, Pos p)>;

class WalkWorld {
 public:
  explicit WalkWorld(const GameView& view);

  const GameView& View() const { return view_; }
  // The tile under a position as the game draws the area (area 65 with its opened way when
  // `opened`); 0 for an area that is not there.
  int Tile(int area, Pos p, bool opened) const;
  const TownRecord* Town(int area, Pos p) const { return town_.Find(area, p); }
  const TalkRecord* Talk(int area, Pos p) const { return talk_.Find(area, p); }
  const ChestBoxRecord* Box(int area, Pos p) const { return boxes_.Find(area, p); }

  FootStep OnFoot(const WalkStory& story, int area, Pos from, Pos step, const BoatAt& boat) const;
  BoatStep OnBoat(int area, Pos from, Pos step) const;
  // The flyer crosses every tile; off a screen edge it follows the outdoor arrangement.
  static int OnFlyer(int area, Pos& p);

 private:
  int Index(int area, Pos p) const;
  bool Follow(int& area, Pos& p, Pos& drawn, FootStep& s, bool& opened,
              const WalkStory& story) const;
  void Enter(int area, Pos& p, Pos& drawn, FootStep& s, bool& opened, const WalkStory& story) const;

  const GameView& view_;
  Lookup<TownRecord> town_;
  Lookup<TalkRecord> talk_;
  Lookup<ChestBoxRecord> boxes_;
  std::vector<std::int16_t> tiles_;  // the tile under every on-screen position of every area
};

}  // namespace halfstep
