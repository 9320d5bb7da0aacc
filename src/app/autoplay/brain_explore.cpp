// The player on the map: which errand comes next (rest, save, shop, the next story point or
// fighting for levels first) and the keys of its route.
#include <algorithm>

#include "app/autoplay/brain.h"
#include "app/autoplay/screen.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

constexpr double kFieldHealBelow = 0.6;
// Only inns this close are worth a detour just to save.
constexpr int kSaveDetour = 160;
// Stores further than this are left for a later pass.
constexpr int kShopDetour = 500;

bool SameSpot(const Place& a, const Place& b) {
  if (a.area != b.area || a.p != b.p) return false;
  return OnFoot(a.travel) ? OnFoot(b.travel) : a.travel == b.travel;
}

const std::string& StepKey(Pos d) {
  if (d.y < 0) return kKeyUp;
  if (d.y > 0) return kKeyDown;
  if (d.x < 0) return kKeyLeft;
  return kKeyRight;
}

bool IsInn(const TownRecord* r) { return r && r->V3 == 0; }

double MagicShare(const Game& g) {
  double mp = 0, most = 0;
  for (int m = 1; m <= 3; ++m) {
    mp += std::max<int>(0, g.party[m].MP);
    most += std::max<int>(0, g.party[m].MaxMP);
  }
  return most > 0 ? mp / most : 1;
}

}  // namespace

std::string Brain::ExploreKey() {
  fieldKeys_ = 0;
  pending_.reset();
  Place here = Here();
  if (task_ == Task::Grind && paceFrom_) return GrindKey();
  if (routeAt_ < route_.size()) {
    const Place& expected = routeAt_ == 0 ? routeStart_ : route_[routeAt_ - 1].after;
    if (SameSpot(expected, here)) return route_[routeAt_++].key;
  }
  ChooseTask();
  Note(taskName_);
  if (task_ == Task::Grind) return GrindKey();
  if (task_ == Task::None) return kW;  // the party menu has work to do
  if (route_.empty()) {
    // Already where the task wants to be (only a place can be): take the next one.
    task_ = Task::None;
    return kKeyUp;
  }
  routeAt_ = 1;
  return route_[0].key;
}

std::optional<Care> Brain::FieldCare() const {
  const Game& g = G();
  return WantedCare(g, kFieldHealBelow, AnyoneDown(g));
}

std::optional<std::string> Brain::FieldMenuNeeded() {
  if (fieldGaveUp_) return std::nullopt;
  if (WantedEquipment(G()) || FieldCare()) return kW;
  return std::nullopt;
}

void Brain::ChooseTask() {
  Game& g = G();
  route_.clear();
  routeAt_ = 0;
  paceFrom_.reset();
  paceKey_.clear();
  task_ = Task::None;
  restBelow_ = 0.45;
  routeStart_ = Here();
  if (OnFoot(routeStart_.travel) && FieldMenuNeeded()) {
    taskName_ = "tending the party";
    return;
  }
  ExploreFromHere();
  bool hurt = AnyoneDown(g) || PartyHealth(g) < RestBelow();
  retreating_ = hurt;
  if (hurt && PlanRest(Task::Rest)) return;
  if (PlanShop()) return;
  if (wantSave_ && PlanRest(Task::Save)) return;
  if (PlanGoal()) return;
  if (PlanTrainer()) return;
  throw AutoplayStuck("no story point can be reached: " + Situation());
}

bool Brain::PlanRest(Task task) {
  auto route = finder_.RouteToArrival([&](const Arrival& a) {
    return a.kind == Arrival::Door && IsInn(world_.Town(a.area, a.at));
  });
  if (!route) return false;
  if (task == Task::Save && route->size() > kSaveDetour) return false;
  route_ = *route;
  task_ = task;
  taskName_ = task == Task::Rest ? "going to rest" : "going to save";
  return true;
}

bool Brain::PlanShop() {
  const Game& g = G();
  if (!view_.stocks || shopVisits_ > 4) return false;
  double reserve = 30.0 * PartyLevel() + 60;
  double sale = SaleValue(g, SellingList(g));
  auto wanted = [&](const Arrival& a) {
    if (a.kind != Arrival::Door || a.area < kFirstSafeArea || a.area == kTrainerArea) return false;
    const TownRecord* r = world_.Town(a.area, a.at);
    if (!r || r->V3 == 0) return false;
    if (a.area == kTollArea && a.at.x > 28 && a.at.y > 10) return false;  // the toll booth
    int store = a.area == kBazaarArea ? kBazaarStore : r->V2;
    if (store < 1 || store > static_cast<int>(view_.stocks->size())) return false;
    auto list =
        ShoppingList(g, (*view_.stocks)[static_cast<std::size_t>(store - 1)], reserve, sale);
    return BuysGear(g, list);
  };
  auto route = finder_.RouteToArrival(wanted);
  if (!route || route->size() > kShopDetour) return false;
  route_ = *route;
  task_ = Task::Shop;
  taskName_ = "going shopping";
  return true;
}

bool Brain::PlanGoal() {
  Game& g = G();
  std::vector<StoryGoal> goals = OpenGoals(g, world_);
  const StoryGoal* best = nullptr;
  Route bestRoute;
  int bestLevel = 0;
  for (int pass = 0; pass < 2 && !best; ++pass) {
    for (const StoryGoal& goal : goals) {
      // The chest that ends the game waits until nothing else can be done.
      if (goal.last != (pass == 1)) continue;
      std::optional<Route> route =
          goal.kind == StoryGoal::Visit
              ? finder_.RouteToPlace([&](const Place& p) { return goal.Accepts(p); })
              : finder_.RouteToArrival([&](const Arrival& a) { return goal.Accepts(a, world_); });
      if (!route) continue;
      int level = RequiredLevel(goal, *route) + goalDefeats_[goal.name] + caution_;
      if (!best || level < bestLevel || (level == bestLevel && route->size() < bestRoute.size())) {
        best = &goal;
        bestRoute = *route;
        bestLevel = level;
      }
    }
  }
  if (!best) return false;
  // Before the last chest, the old master is heard once (he teaches only far above the levels
  // a play-through reaches, but his words belong to the game).
  if (best->last && PlanTrainer()) return true;
  goalName_ = best->name;
  goalLevel_ = bestLevel;
  if (PartyLevel() < bestLevel && PlanGrind(bestLevel)) return true;
  if (best->guardian && (PartyHealth(g) < 0.95 || MagicShare(g) < 0.8) && PlanRest(Task::Rest))
    return true;
  route_ = bestRoute;
  task_ = Task::Goal;
  taskName_ = "on the way to " + best->name;
  return true;
}

bool Brain::PlanTrainer() {
  if (trainerVisited_) return false;
  auto route = finder_.RouteToArrival(
      [&](const Arrival& a) { return a.kind == Arrival::Door && a.area == kTrainerArea; });
  if (!route) return false;
  route_ = *route;
  task_ = Task::Trainer;
  taskName_ = "visiting the trainer";
  return true;
}

bool Brain::PlanGrind(int wantedLevel) {
  int level = PartyLevel();
  int bestArea = 0;
  // The monsters a careful party takes on, or, where there are none so weak, the weakest.
  for (double margin : {0.5 - caution_, 0.5, 1e9}) {
    double bestScore = -1e18;
    for (int area = 1; area < kFirstSafeArea && area <= finder_.AreaCount(); ++area) {
      int cost = finder_.AreaCost(area);
      double monsters = EncounterLevel(world_, area);
      if (cost < 0 || monsters <= 0 || monsters > level + margin) continue;
      // A level of the monsters is worth a hundred keys of walking, there and back to an inn.
      double score = margin > 1e8 ? -monsters * 100 - cost : monsters * 100 - cost;
      if (score > bestScore) {
        bestScore = score;
        bestArea = area;
      }
    }
    if (bestArea) break;
  }
  if (bestArea == 0) return false;
  WalkStory story = StoryNow();
  Vehicles vehicles = VehiclesNow();
  BoatAt boat = [&](int area, Pos p) { return area == vehicles.boatArea && p == vehicles.boat; };
  // A spot with room to pace: one step there and one back, both plain steps that count.
  auto pace = [&](const Place& p, Pos* dir) {
    if (!OnFoot(p.travel) || p.area != bestArea) return false;
    for (Pos d : {Pos{1, 0}, Pos{-1, 0}, Pos{0, 1}, Pos{0, -1}}) {
      FootStep there = world_.OnFoot(story, p.area, p.p, d, boat);
      if (!there.ok || there.area != p.area || there.chest || there.person || there.door ||
          there.boardsBoat || there.p == p.p || !there.counted)
        continue;
      FootStep back = world_.OnFoot(story, p.area, there.p, Pos{-d.x, -d.y}, boat);
      if (back.ok && back.area == p.area && back.p == p.p && !back.chest && !back.person &&
          !back.door && !back.boardsBoat) {
        if (dir) *dir = d;
        return true;
      }
    }
    return false;
  };
  auto route = finder_.RouteToPlace([&](const Place& p) { return pace(p, nullptr); });
  if (!route) return false;
  Place spot = route->empty() ? Here() : route->back().after;
  Pos d;
  pace(spot, &d);
  route_ = *route;
  // Far from an inn the party turns back sooner.
  restBelow_ = 0.45 + std::min(0.25, static_cast<double>(route->size()) / 1500);
  paceFrom_ = spot;
  paceTo_ = Place{spot.travel, spot.area, world_.OnFoot(story, spot.area, spot.p, d, boat).p};
  paceKey_ = StepKey(d);
  paceBack_ = StepKey(Pos{-d.x, -d.y});
  task_ = Task::Grind;
  goalLevel_ = wantedLevel;
  taskName_ = "fighting in area " + std::to_string(bestArea) + " for level " +
              std::to_string(wantedLevel) + " (then " + goalName_ + ")";
  return true;
}

std::string Brain::GrindKey() {
  Place here = Here();
  if (routeAt_ < route_.size()) {
    const Place& expected = routeAt_ == 0 ? routeStart_ : route_[routeAt_ - 1].after;
    if (SameSpot(expected, here)) return route_[routeAt_++].key;
    routeAt_ = route_.size();
  }
  if (SameSpot(here, *paceFrom_)) {
    const Game& g = G();
    bool done = PartyLevel() >= goalLevel_;
    bool hurt = AnyoneDown(g) || PartyHealth(g) < RestBelow() || FieldMenuNeeded();
    if (done || hurt) {
      task_ = Task::None;
      paceFrom_.reset();
      return ExploreKey();
    }
    return paceKey_;
  }
  if (paceTo_ && SameSpot(here, *paceTo_)) return paceBack_;
  task_ = Task::None;
  paceFrom_.reset();
  return ExploreKey();
}

}  // namespace halfstep
