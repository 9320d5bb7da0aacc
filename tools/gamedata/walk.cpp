/*
 * Works out where one key press leads on foot, boat or flyer, and returns the outcome without
 * changing the caller's story state. OnFoot takes the step, crosses an outdoor edge or follows a
 * town record, acts on the tile reached, then takes back a blocked step. Follow and Enter update
 * its working state by reference. The view must outlive the WalkWorld, which keeps a reference to
 * it.
 */
#include "walk.h"

namespace halfstep {

WalkWorld::WalkWorld(const GameView& view)
    : view_(view),
      town_(view.town ? &*view.town : nullptr),
      talk_(view.talk ? &*view.talk : nullptr),
      boxes_(view.boxes ? &*view.boxes : nullptr),
      tiles_(static_cast<std::size_t>(view.AreaCount()) * kPositions, 0) {
  // The tile under every on-screen position, looked up once.
  for (int area = 1; area <= view.AreaCount(); ++area) {
    // This is the inverse of Index: with 35 positions a row, i = 38 is (3, 1), stored for area 2
    // at 735 + 38 = 773.
    for (int i = 0; i < kPositions; ++i) {
      Pos p{i % (kMaxX + 1), i / (kMaxX + 1)};
      tiles_[static_cast<std::size_t>(Index(area, p))] =
          static_cast<std::int16_t>(TileAt(view.Map(area), p));
    }
  }
}

int WalkWorld::Index(int area, Pos p) const {
  return (area - 1) * kPositions + p.y * (kMaxX + 1) + p.x;
}

int WalkWorld::Tile(int area, Pos p, bool opened) const {
  // The scene area skips the cache, which holds its tiles with the way unopened.
  if (area == kSceneArea) return TileAt(view_, area, p, opened);
  if (!OnScreen(p) || !view_.HasArea(area)) return TileAt(view_, area, p, false);
  return tiles_[static_cast<std::size_t>(Index(area, p))];
}

void WalkWorld::Enter(int area, Pos& p, Pos& drawn, FootStep& s, bool& opened,
                      const WalkStory& story) const {
  if (s.enteredCount < static_cast<int>(s.entered.size())) s.entered[s.enteredCount++] = area;
  if (area != kSceneArea) return;
  s.storyDependent = true;
  if (story.shard && !opened) {
    // The scene walks the party to the altar and opens the way.
    opened = true;
    s.scene = true;
    p = drawn = Pos{kSceneEndX, kSceneEndY};
  }
}

bool WalkWorld::Follow(int& area, Pos& p, Pos& drawn, FootStep& s, bool& opened,
                       const WalkStory& story) const {
  const TownRecord* r = town_.Find(area, p);
  if (!r || !view_.HasArea(r->V1)) return false;
  Pos to = Destination(*r, p);
  // drawn is where a blocked arrival puts the party, and its kept coordinate is its own, not p's:
  // stepping from (10, 5) to (10, 4) with V2 = 12 and V3 = 80 gives p (12, 4) but drawn (12, 5).
  drawn = Pos{r->V2 < kKeepCoordinate ? r->V2 : drawn.x, r->V3 < kKeepCoordinate ? r->V3 : drawn.y};
  if (!OnScreen(to)) return false;
  area = r->V1;
  p = to;
  Enter(area, p, drawn, s, opened, story);
  return true;
}

FootStep WalkWorld::OnFoot(const WalkStory& story, int area, Pos from, Pos step,
                           const BoatAt& boat) const {
  FootStep s;
  bool opened = story.opened;
  auto tile = [&](int a, Pos q) {
    if (a == kSceneArea) s.storyDependent = true;
    return Tile(a, q, opened);
  };
  Pos p{from.x + step.x, from.y + step.y};
  Pos drawn = from;
  int lastTile = tile(area, from);
  s.counted = area < kFirstSafeArea;
  s.area = area;
  if (!OnScreen(p)) {
    if (area <= kLastOutdoorArea) {
      int left = area;
      area = CrossScreenEdge(area, p);
      // With the entry position as fallback, a blocking tile there is recorded as a wall but
      // leaves the party on the new screen.
      drawn = p;
      s.area = area;
      if (!view_.HasArea(area)) return s;
      Enter(area, p, drawn, s, opened, story);
      int t = tile(area, p);
      if (t >= 1 && Blocks(t)) s.wall = WallLanding{left, area, p, t};
    } else if (!Follow(area, p, drawn, s, opened, story)) {
      return s;
    }
    s.area = area;
  }
  int t = tile(area, p);
  bool passed = false;
  // A tile acts only when it differs from the one stepped from, so moving about on one door does
  // not enter it again.
  if (t != lastTile) {
    if (t == kChestTile) {
      s.chest = p;
    } else if (t == kDoorTile) {
      s.door = p;
      const TownRecord* r = town_.Find(area, p);
      if (r && r->V3 != 0 && area == kTollArea && p.x > 28 && p.y > 10) {
        s.storyDependent = true;
        if (story.coin) {
          p = Pos{kTollPassX, kTollPassY};
          passed = true;
        }
      }
      p.y += 1;  // the party leaves a building one step below its door
    } else if (IsTransitionTile(t)) {
      s.counted = false;
      bool followed = Follow(area, p, drawn, s, opened, story);
      s.area = area;
      if (!followed) return s;
    }
  }
  if (IsPersonTile(tile(area, p))) s.person = p;
  // This comes before the blocking test, which would take back a step onto a boat on water.
  if (OnScreen(p) && boat && boat(area, p)) {
    s.ok = true;
    s.boardsBoat = true;
    s.p = p;
    return s;
  }
  if (Blocks(tile(area, p))) p = drawn;
  if (!OnScreen(p)) return s;
  // The door step has moved the party from (26, 13) to (26, 14); had that tile blocked, p would be
  // drawn instead.
  s.passedToll = passed && p == Pos{kTollPassX, kTollPassY + 1};
  s.ok = true;
  s.p = p;
  return s;
}

BoatStep WalkWorld::OnBoat(int area, Pos from, Pos step) const {
  Pos p{from.x + step.x, from.y + step.y};
  int t = Tile(area, p, false);
  if (t == kLandingTile || t == kDockTile) return BoatStep{BoatStep::Land, area, p};
  if (!OnScreen(p)) {
    int next = CrossScreenEdge(area, p);
    return BoatStep{BoatStep::Sail, next, p};
  }
  // On screen, shoal is the only tile that holds the boat in place.
  if (t != kShoal) return BoatStep{BoatStep::Sail, area, p};
  return BoatStep{BoatStep::Stay, area, from};
}

int WalkWorld::OnFlyer(int area, Pos& p) { return OnScreen(p) ? area : CrossScreenEdge(area, p); }

}  // namespace halfstep
