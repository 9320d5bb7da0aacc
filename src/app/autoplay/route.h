// Finding the way: the fewest keys from where the party is to anywhere it can go, on foot, by
// boat and by flyer, moving by the world's own step rules (WalkWorld). A route steps onto no
// chest, person or door on the way, except the toll booth's when it lets the party through;
// those are only ever a route's last step.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "walk.h"

namespace halfstep {

// How the party moves: on foot with both vehicles where they wait, on one of them, or on foot
// again after leaving one (which then waits where it was left and is not boarded again on the
// same route).
enum class Travel : std::uint8_t { Foot, Boat, FootLeftBoat, Flyer, FootLeftFlyer };
inline constexpr int kTravelModes = 5;

inline bool OnFoot(Travel t) {
  return t == Travel::Foot || t == Travel::FootLeftBoat || t == Travel::FootLeftFlyer;
}

struct Place {
  Travel travel = Travel::Foot;
  int area = 0;
  Pos p;
  bool operator==(const Place&) const = default;
};

// Where the two vehicles wait (area 0: not in the world).
struct Vehicles {
  int boatArea = 0;
  Pos boat;
  int flyerArea = 0;
  Pos flyer;
};

// What a step ran into that a route may end with.
struct Arrival {
  enum Kind { Chest, Person, Door } kind = Chest;
  int area = 0;
  Pos at;  // the chest's, person's or door's position
};

struct RouteStep {
  std::string key;
  Place after;   // where the party stands when the key has done its work
  bool counted;  // the step may start a random battle
  bool ends;     // the last step, into a chest, person or door (`after` is then the start)
};
using Route = std::vector<RouteStep>;

class RouteFinder {
 public:
  explicit RouteFinder(const WalkWorld& world);

  // Walks out from `from` to everywhere the party can go. Steps that may start a random battle
  // cost `battleCost` keys instead of one.
  void Explore(const Place& from, const Vehicles& vehicles, const WalkStory& story,
               int battleCost = 1);
  // From the last exploration: the cheapest route to a place the test accepts, or to an
  // arrival it accepts; nothing when there is none.
  std::optional<Route> RouteToPlace(const std::function<bool(const Place&)>& accept) const;
  std::optional<Route> RouteToArrival(const std::function<bool(const Arrival&)>& accept) const;
  // The cheapest cost at which a foot place of the area was reached, or -1.
  int AreaCost(int area) const;
  int AreaCount() const { return areas_; }

 private:
  struct Reached {
    std::int32_t cost, parent;
    int key;
  };
  int Index(const Place& place) const;
  Place PlaceOf(int index) const;
  Route PathTo(std::int32_t node) const;

  const WalkWorld& world_;
  int areas_;
  std::vector<std::int32_t> cost_, parent_;
  std::vector<std::int8_t> key_;
  std::vector<std::uint8_t> counted_;
  std::map<std::tuple<int, int, int, int>, Reached> arrivals_;  // kind, area, x, y
  std::vector<std::int32_t> areaCost_;
};

}  // namespace halfstep
