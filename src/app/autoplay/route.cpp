/*
 * Runs a cheapest-first search over nodes made of travel mode, area and position, then reads
 * routes back out of its tables. Explore fills the cost, parent and key tables and a separate map
 * of arrivals, which are things a step runs into rather than places to stand. RouteToPlace and
 * RouteToArrival pick the cheapest accepted entry and let PathTo follow the parents back to the
 * start. They answer from the last Explore, so it must run again whenever the party, vehicles or
 * story change.
 */
#include "app/autoplay/route.h"

#include <algorithm>
#include <queue>

#include "host/host.h"

namespace halfstep {

namespace {

// The order must match the first four entries of KeyText, because the index of a step is stored as
// its key.
constexpr Pos kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr int kKeyA = 4;
constexpr std::int32_t kUnseen = -1;

// Takes 0 to 4 with no range check: the four arrows in the order of kSteps, then kKeyA.
const std::string& KeyText(int key) {
  static const std::string kA = "a";
  static const std::string* kKeys[] = {&kKeyUp, &kKeyDown, &kKeyLeft, &kKeyRight, &kA};
  return *kKeys[key];
}

}  // namespace

RouteFinder::RouteFinder(const WalkWorld& world) : world_(world), areas_(world.View().AreaCount()) {
  std::size_t nodes = static_cast<std::size_t>(kTravelModes) * areas_ * kPositions;
  cost_.assign(nodes, kUnseen);
  parent_.assign(nodes, kUnseen);
  key_.assign(nodes, 0);
  counted_.assign(nodes, 0);
}

// Areas count from 1, hence the -1. With 10 areas, Boat (1) in area 3 gives block 10 + 3 - 1 = 12,
// and the position is added within that block.
int RouteFinder::Index(const Place& place) const {
  return ((static_cast<int>(place.travel) * areas_) + place.area - 1) * kPositions +
         place.p.y * (kMaxX + 1) + place.p.x;
}

// Undoes Index: block 12 with 10 areas gives mode 12 / 10 = 1 and area 12 % 10 + 1 = 3.
Place RouteFinder::PlaceOf(int index) const {
  int position = index % kPositions;
  int rest = index / kPositions;
  return Place{static_cast<Travel>(rest / areas_), rest % areas_ + 1,
               Pos{position % (kMaxX + 1), position / (kMaxX + 1)}};
}

void RouteFinder::Explore(const Place& from, const Vehicles& vehicles, const WalkStory& story,
                          int battleCost) {
  std::fill(cost_.begin(), cost_.end(), kUnseen);
  arrivals_.clear();
  // One slot more than there are areas, so that an area number indexes it directly; slot 0 stays
  // unseen.
  areaCost_.assign(static_cast<std::size_t>(areas_) + 1, kUnseen);
  if (!world_.View().HasArea(from.area) || !OnScreen(from.p)) return;
  using Entry = std::pair<std::int32_t, std::int32_t>;  // cost, node
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

  auto reach = [&](const Place& place, std::int32_t cost, std::int32_t parent, int key,
                   bool counted) {
    if (!world_.View().HasArea(place.area) || !OnScreen(place.p)) return;
    auto i = static_cast<std::size_t>(Index(place));
    // Only a strictly cheaper way replaces a known one, so among equal routes the first found
    // stays.
    if (cost_[i] != kUnseen && cost_[i] <= cost) return;
    cost_[i] = cost;
    parent_[i] = parent;
    key_[i] = static_cast<std::int8_t>(key);
    counted_[i] = counted ? 1 : 0;
    open.push({cost, static_cast<std::int32_t>(i)});
  };
  auto arrive = [&](Arrival::Kind kind, int area, Pos at, std::int32_t cost, std::int32_t parent,
                    int key) {
    // A chest, person or door can be run into from several sides; the cheapest approach is kept.
    auto [it, fresh] = arrivals_.try_emplace({kind, area, at.x, at.y}, Reached{cost, parent, key});
    if (!fresh && cost < it->second.cost) it->second = Reached{cost, parent, key};
  };
  reach(from, 0, kUnseen, 0, false);

  while (!open.empty()) {
    // Plain names, not a structured binding: the lambdas below capture them.
    const std::int32_t cost = open.top().first, node = open.top().second;
    open.pop();
    // The queue cannot lower an entry's cost, so old ones remain. A node queued at 9 and then at 7
    // is expanded at 7, and the 9 is dropped here.
    if (cost != cost_[static_cast<std::size_t>(node)]) continue;
    Place here = PlaceOf(node);
    if (OnFoot(here.travel)) {
      auto& areaCost = areaCost_[static_cast<std::size_t>(here.area)];
      if (areaCost == kUnseen || cost < areaCost) areaCost = cost;
    }
    auto stepCost = [&](bool counted) { return cost + (counted ? battleCost : 1); };
    if (OnFoot(here.travel)) {
      bool boatWaits = here.travel != Travel::FootLeftBoat;
      BoatAt boat = [&](int area, Pos p) {
        return boatWaits && area == vehicles.boatArea && p == vehicles.boat;
      };
      for (int k = 0; k < 4; ++k) {
        FootStep s = world_.OnFoot(story, here.area, here.p, kSteps[k], boat);
        if (s.chest) arrive(Arrival::Chest, s.area, *s.chest, cost + 1, node, k);
        if (s.person) arrive(Arrival::Person, s.area, *s.person, cost + 1, node, k);
        if (s.door) arrive(Arrival::Door, s.area, *s.door, cost + 1, node, k);
        // A door that let the party through counts both as an arrival and as an ordinary step
        // onwards.
        if (!s.ok || s.chest || s.person || (s.door && !s.passedToll)) continue;
        Travel next = s.boardsBoat ? Travel::Boat : here.travel;
        reach(Place{next, s.area, s.p}, stepCost(s.counted), node, k, s.counted);
      }
      bool flyerWaits = here.travel != Travel::FootLeftFlyer;
      // Boarding the flyer takes a key press on the spot, whereas the boat is boarded by the step
      // itself.
      if (flyerWaits && here.area == vehicles.flyerArea && here.p == vehicles.flyer) {
        reach(Place{Travel::Flyer, here.area, here.p}, cost + 1, node, kKeyA, false);
      }
    } else if (here.travel == Travel::Boat) {
      for (int k = 0; k < 4; ++k) {
        BoatStep b = world_.OnBoat(here.area, here.p, kSteps[k]);
        if (b.kind == BoatStep::Land) {
          reach(Place{Travel::FootLeftBoat, b.area, b.p}, stepCost(true), node, k, true);
        } else if (b.kind == BoatStep::Sail) {
          reach(Place{Travel::Boat, b.area, b.p}, stepCost(true), node, k, true);
        }
      }
    } else {
      for (int k = 0; k < 4; ++k) {
        Pos p{here.p.x + kSteps[k].x, here.p.y + kSteps[k].y};
        int area = WalkWorld::OnFlyer(here.area, p);
        reach(Place{Travel::Flyer, area, p}, cost + 1, node, k, false);
      }
      // Leaving the flyer needs a landing tile beneath it, and the party then stands at the same
      // position.
      if (world_.Tile(here.area, here.p, story.opened) == kLandingTile) {
        reach(Place{Travel::FootLeftFlyer, here.area, here.p}, cost + 1, node, kKeyA, false);
      }
    }
  }
}

// The start has no parent and yields no step, so the path to the start itself is an empty route.
Route RouteFinder::PathTo(std::int32_t node) const {
  Route steps;
  while (node != kUnseen && parent_[static_cast<std::size_t>(node)] != kUnseen) {
    auto i = static_cast<std::size_t>(node);
    steps.push_back({KeyText(key_[i]), PlaceOf(node), counted_[i] != 0, false});
    node = parent_[i];
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

std::optional<Route> RouteFinder::RouteToPlace(
    const std::function<bool(const Place&)>& accept) const {
  std::int32_t best = kUnseen;
  for (std::size_t i = 0; i < cost_.size(); ++i) {
    if (cost_[i] == kUnseen) continue;
    // The cost is compared first, so the test is called only for places that would beat the best
    // so far.
    if (best != kUnseen && cost_[i] >= cost_[static_cast<std::size_t>(best)]) continue;
    if (accept(PlaceOf(static_cast<int>(i)))) best = static_cast<std::int32_t>(i);
  }
  if (best == kUnseen) return std::nullopt;
  return PathTo(best);
}

std::optional<Route> RouteFinder::RouteToArrival(
    const std::function<bool(const Arrival&)>& accept) const {
  const Reached* best = nullptr;
  for (const auto& [key, reached] : arrivals_) {
    if (best && reached.cost >= best->cost) continue;
    auto [kind, area, x, y] = key;
    if (accept(Arrival{static_cast<Arrival::Kind>(kind), area, Pos{x, y}})) best = &reached;
  }
  if (!best) return std::nullopt;
  Route steps = PathTo(best->parent);
  // The party does not move onto what it runs into, so the last step keeps the place it was made
  // from.
  steps.push_back({KeyText(best->key), PlaceOf(best->parent), false, true});
  return steps;
}

int RouteFinder::AreaCost(int area) const {
  if (area < 1 || area > areas_ || areaCost_.empty()) return kUnseen;
  return areaCost_[static_cast<std::size_t>(area)];
}

}  // namespace halfstep
