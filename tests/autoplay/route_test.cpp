#include "app/autoplay/route.h"

#include <gtest/gtest.h>

#include "build.h"
#include "gamedata/fixture_world.h"
#include "gamedata_view.h"
#include "host/host.h"

namespace halfstep {
namespace {

using fixture::World;

// The fixture world built and read back, with a route finder over it.
struct Routes {
  explicit Routes(const World& world = World()) {
    Violations violations;
    view = ReadGameView(Build(world.Sources()).gamedata, violations);
    walk = std::make_unique<WalkWorld>(view);
    finder = std::make_unique<RouteFinder>(*walk);
  }
  GameView view;
  std::unique_ptr<WalkWorld> walk;
  std::unique_ptr<RouteFinder> finder;
};

const Place kStart{Travel::Foot, 134, Pos{26, 12}};
const Vehicles kBoatAtMooring{46, Pos{5, 11}, 0, Pos{}};

// Plays a route by the step rules and answers where it ends; each key must lead where the
// route says and none but the last may run into a chest, person or door.
Place Walk(const Routes& routes, const Place& start, const Vehicles& vehicles,
           const WalkStory& story, const Route& route) {
  Place at = start;
  for (std::size_t i = 0; i < route.size(); ++i) {
    const RouteStep& step = route[i];
    if (step.ends) {
      EXPECT_EQ(i + 1, route.size());
    }
    if (step.ends || step.key == "a") {
      at = step.ends ? at : step.after;
      continue;
    }
    Pos d = step.key == kKeyUp     ? Pos{0, -1}
            : step.key == kKeyDown ? Pos{0, 1}
            : step.key == kKeyLeft ? Pos{-1, 0}
                                   : Pos{1, 0};
    if (at.travel == Travel::Boat) {
      BoatStep b = routes.walk->OnBoat(at.area, at.p, d);
      at = Place{b.kind == BoatStep::Land ? Travel::FootLeftBoat : Travel::Boat, b.area, b.p};
    } else if (OnFoot(at.travel)) {
      FootStep s = routes.walk->OnFoot(story, at.area, at.p, d, [&](int area, Pos p) {
        return at.travel == Travel::Foot && area == vehicles.boatArea && p == vehicles.boat;
      });
      EXPECT_TRUE(s.ok && !s.chest && !s.person && (!s.door || s.passedToll)) << "step " << i;
      at = Place{s.boardsBoat ? Travel::Boat : at.travel, s.area, s.p};
    } else {
      at.area = WalkWorld::OnFlyer(at.area, at.p = Pos{at.p.x + d.x, at.p.y + d.y});
    }
    EXPECT_EQ(at, step.after) << "step " << i;
  }
  return at;
}

TEST(Route, AChestIsReachedByStepsThatRunIntoNothingElse) {
  Routes routes;
  routes.finder->Explore(kStart, {}, {});
  // Chest 2 of the start town stands at cell (15, 8), behind chest 1 and beside the witch.
  auto route = routes.finder->RouteToArrival([&](const Arrival& a) {
    const ChestBoxRecord* box = routes.walk->Box(a.area, a.at);
    return a.kind == Arrival::Chest && box && box->Chest == 2;
  });
  ASSERT_TRUE(route);
  ASSERT_FALSE(route->empty());
  EXPECT_TRUE(route->back().ends);
  Walk(routes, kStart, {}, {}, *route);
}

TEST(Route, TheTrainersIslandNeedsTheBoatOrTheFlyer) {
  Routes routes;
  auto trainer = [&](const Arrival& a) { return a.kind == Arrival::Door && a.area == 143; };

  routes.finder->Explore(kStart, {}, {});
  EXPECT_FALSE(routes.finder->RouteToArrival(trainer));

  routes.finder->Explore(kStart, kBoatAtMooring, {});
  auto byBoat = routes.finder->RouteToArrival(trainer);
  ASSERT_TRUE(byBoat);
  bool sailed = false;
  for (const RouteStep& step : *byBoat) sailed = sailed || step.after.travel == Travel::Boat;
  EXPECT_TRUE(sailed);
  Walk(routes, kStart, kBoatAtMooring, {}, *byBoat);

  // The flyer, waiting on the grass of area 1, crosses the lake and lands on the island.
  Vehicles flyer{0, Pos{}, 1, Pos{4, 4}};
  routes.finder->Explore(kStart, flyer, {});
  auto byAir = routes.finder->RouteToArrival(trainer);
  ASSERT_TRUE(byAir);
  int boarded = 0;
  for (const RouteStep& step : *byAir) boarded += step.key == "a" ? 1 : 0;
  EXPECT_EQ(boarded, 2);  // on at the flyer, off on a landing
}

TEST(Route, TheTollBoothsFarSideNeedsTheCoin) {
  // The booth's far side, cell (13, 7), walled in so that only the booth leads there.
  World world;
  for (auto [col, row] :
       {std::pair{12, 6}, {13, 6}, {14, 6}, {12, 7}, {14, 7}, {12, 8}, {13, 8}, {14, 8}})
    fixture::Put(world.areas[136], col, row, '#');
  Routes routes(world);
  auto farSide = [](const Place& p) { return p.area == 136 && p.p == Pos{26, 14}; };
  routes.finder->Explore(kStart, {}, {});
  EXPECT_FALSE(routes.finder->RouteToPlace(farSide));

  WalkStory coin{true, false, false};
  routes.finder->Explore(kStart, {}, coin);
  auto route = routes.finder->RouteToPlace(farSide);
  ASSERT_TRUE(route);
  EXPECT_EQ(Walk(routes, kStart, {}, coin, *route), (Place{Travel::Foot, 136, Pos{26, 14}}));
}

}  // namespace
}  // namespace halfstep
