/*
 * Explores the world from the start position and records which areas, battle records and story
 * points the walk gets to. FindPoints registers the points first; Run then empties a queue of
 * places reached on foot and a queue of places reached by boat, asking WalkWorld what each step
 * does. Story flags only go from false to true. When one changes, the places whose steps depended
 * on the story are queued again, and the walk ends after a round that changes none.
 */
#include "reach.h"

#include <deque>
#include <map>

#include "data/rounding.h"
#include "walk.h"
#include "world_rules.h"

namespace halfstep {

namespace {

constexpr Pos kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

struct Node {
  int area;
  Pos p;
};

// The story points, found by kind and place.
class PointBook {
 public:
  // Returns an index, not a pointer, because the vector may move its elements as it grows.
  int Add(StoryPoint point) {
    points_.push_back(std::move(point));
    return static_cast<int>(points_.size()) - 1;
  }
  void AddCell(char kind, int area, int col, int row, StoryPoint point) {
    cells_[{kind, area, col, row}] = Add(std::move(point));
  }
  // Converts the position to its cell before the lookup, so any position within a registered cell
  // marks the same point. Cells without a point are ignored.
  void ReachCell(char kind, int area, Pos p) {
    auto it = cells_.find({kind, area, CellOf(p.x), CellOf(p.y)});
    if (it != cells_.end()) points_[static_cast<std::size_t>(it->second)].reached = true;
  }
  void Reach(int index) {
    if (index >= 0) points_[static_cast<std::size_t>(index)].reached = true;
  }
  // Empties the book, so it has to come after the last Reach or ReachCell.
  std::vector<StoryPoint> Take() { return std::move(points_); }

 private:
  std::vector<StoryPoint> points_;
  std::map<std::tuple<char, int, int, int>, int> cells_;
};

class Explorer {
 public:
  // Node tables start at area 1, while the tables by area have one extra entry so that the area
  // number is itself the index and entry 0 stays unused.
  Explorer(const GameView& view, Violations& violations)
      : view_(view),
        violations_(violations),
        walk_(view),
        foot_(static_cast<std::size_t>(view.AreaCount()) * kPositions, 0),
        boat_(foot_.size(), 0),
        boatSpot_(foot_.size(), 0),
        battle_(static_cast<std::size_t>(view.AreaCount()) + 1, 0),
        deepWater_(battle_.size(), 0),
        sensitiveMark_(foot_.size(), 0) {}

  Reach Run();

 private:
  // Areas count from 1. A position off the screen would alias another row or area, so callers
  // check OnScreen before using an index from outside.
  int Index(int area, Pos p) const { return (area - 1) * kPositions + p.y * (kMaxX + 1) + p.x; }
  // The tiles of kSceneArea depend on scene_, so reading one there marks the expansion as
  // dependent on the story.
  int Tile(int area, Pos p) const {
    if (area == kSceneArea) touched_ = true;
    return walk_.Tile(area, p, scene_);
  }
  // Sets changed_ only on the step from false to true; setting it on repeats would keep Run
  // looping forever.
  void Gain(bool& capability) {
    if (!capability) changed_ = true;
    capability = true;
  }

  void FindPoints();
  void VisitFoot(int area, Pos p);
  void VisitBoat(int area, Pos p);
  void ExpandFoot(const Node& n);
  void ExpandBoat(const Node& n);
  void Step(int area, Pos from, Pos step);
  void Entered(int area);
  void SceneReached();
  void OpenChest(int area, Pos p);
  void Talk(int area, Pos p);
  void EnterBuilding(int area, Pos p);
  void Battle(int area, Pos p);
  // Marks a place where the boat can wait; true when it is new.
  bool Moor(int area, Pos p);
  void BoardRoc();
  void WalkAgainBeside(int area, Pos p);
  void Drain();

  const GameView& view_;
  Violations& violations_;
  WalkWorld walk_;
  std::vector<std::uint8_t> foot_, boat_, boatSpot_;  // by node: reached on foot, by boat; moorings
  std::vector<std::uint8_t> battle_, deepWater_;      // by area
  std::deque<Node> footQueue_, boatQueue_;
  Reach reach_;
  PointBook book_;
  int innPoint_ = -1, trainerPoint_ = -1, tollPoint_ = -1, passPoint_ = -1, scenePoint_ = -1,
      crownPoint_ = -1;
  bool changed_ = false;
  // Whether the expansion under way depended on the story's state; such nodes are walked
  // from again whenever the state grows.
  mutable bool touched_ = false;
  std::vector<Node> sensitive_;
  std::vector<std::uint8_t> sensitiveMark_;
  // These are never cleared, which is what makes the repeated walk in Run come to an end.
  bool coin_ = false, shard_ = false, flag2_ = false, flag3_ = false, boatPlaced_ = false,
       roc_ = false, rocBoarded_ = false, scene_ = false;
};

// The inn test comes first, so a record with V3 of 0 is an inn even in the bazaar, trainer or toll
// area. EnterBuilding also tests for the inn first.
std::string DoorWhat(const TownRecord* r, int area, Pos p) {
  if (!r) return "a door";
  if (r->V3 == 0) return "the door of an inn";
  if (area == kBazaarArea) return "a door of store 18";
  if (area == kTrainerArea) return "a door of the trainer";
  if (area == kTollArea && p.x > 28 && p.y > 10) return "the door of the toll booth";
  return "the door of store " + std::to_string(r->V2);
}

void Explorer::FindPoints() {
  for (int area = 1; area <= view_.AreaCount(); ++area) {
    const MapRecord& map = view_.Map(area);
    for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
      for (int col = 0; col < MapRecord::kVisibleColumns; ++col) {
        int t = map.Cell(col, row);
        // Positions are in half cells: column 3, row 2 has its centre at {6, 4}.
        Pos centre{2 * col, 2 * row};
        std::string where = CellText(col, row);
        if (t == kChestTile) {
          const ChestBoxRecord* box = walk_.Box(area, centre);
          std::string what = "a chest";
          if (box) {
            int k = RoundToInt16(box->Chest);
            what =
                "chest " + std::to_string(k) + " (item " + std::to_string(view_.ChestItem(k)) + ")";
          }
          book_.AddCell('c', area, col, row, {"zmap.map", area, where, what});
        } else if (IsPersonTile(t)) {
          const TalkRecord* talk = walk_.Talk(area, centre);
          std::string what =
              talk ? "a person (text " + std::to_string(talk->Start) + ")" : "a person";
          book_.AddCell('p', area, col, row, {"zmap.map", area, where, what});
        } else if (t == kDoorTile) {
          book_.AddCell(
              'd', area, col, row,
              {"zmap.map", area, where, DoorWhat(walk_.Town(area, centre), area, centre)});
        }
      }
    }
  }
  // These points belong to no single cell, so they are kept by index and marked through Reach.
  innPoint_ = book_.Add({"townchek.dat", 0, "", "an inn"});
  trainerPoint_ = book_.Add({"townchek.dat", kTrainerArea, "", "the trainer"});
  tollPoint_ = book_.Add({"townchek.dat", kTollArea, "", "the toll booth"});
  passPoint_ = book_.Add({"townchek.dat", kTollArea, PositionText({kTollPassX, kTollPassY + 1}),
                          "the far side of the toll booth"});
  scenePoint_ = book_.Add({"zmap.map", kSceneArea, "", "the scene of the opened way"});
  crownPoint_ = book_.Add({"tdata.dat", 0, "", "the chest of item 73"});
}

// The mark is set when a place is queued, not when it is expanded, so this method queues a place
// once. Walking from it again means pushing to footQueue_ directly.
void Explorer::VisitFoot(int area, Pos p) {
  if (!view_.HasArea(area) || !OnScreen(p)) return;
  auto& seen = foot_[static_cast<std::size_t>(Index(area, p))];
  if (seen) return;
  seen = 1;
  reach_.areas.insert(area);
  if (area < kFirstSafeArea) Battle(area, p);
  footQueue_.push_back({area, p});
}

void Explorer::VisitBoat(int area, Pos p) {
  if (!view_.HasArea(area) || !OnScreen(p)) return;
  auto& seen = boat_[static_cast<std::size_t>(Index(area, p))];
  if (seen) return;
  seen = 1;
  reach_.areas.insert(area);
  Battle(area, p);
  boatQueue_.push_back({area, p});
}

void Explorer::Battle(int area, Pos p) {
  battle_[static_cast<std::size_t>(area)] = 1;
  if (Tile(area, p) == kDeepWater) deepWater_[static_cast<std::size_t>(area)] = 1;
}

// The result lets callers requeue the neighbours only for a new mooring.
bool Explorer::Moor(int area, Pos p) {
  auto& spot = boatSpot_[static_cast<std::size_t>(Index(area, p))];
  bool fresh = spot == 0;
  spot = 1;
  return fresh;
}

// A boat left at `p` can be boarded from the places beside it already reached.
void Explorer::WalkAgainBeside(int area, Pos p) {
  // Goes round VisitFoot, which would turn these places away as already seen. Neighbours not yet
  // reached need nothing, since they will find the mooring when they are expanded.
  for (Pos d : kSteps) {
    Pos q{p.x + d.x, p.y + d.y};
    if (OnScreen(q) && foot_[static_cast<std::size_t>(Index(area, q))])
      footQueue_.push_back({area, q});
  }
}

// The flight can end on any landing tile of the outdoor areas, so all of them become places on
// foot at once. ExpandFoot calls this only while rocBoarded_ is false.
void Explorer::BoardRoc() {
  Gain(rocBoarded_);
  for (int area = 1; area <= kLastOutdoorArea && area <= view_.AreaCount(); ++area) {
    for (int y = 0; y <= kMaxY; ++y) {
      for (int x = 0; x <= kMaxX; ++x) {
        if (Tile(area, {x, y}) == kLandingTile) VisitFoot(area, {x, y});
      }
    }
  }
}

void Explorer::ExpandFoot(const Node& n) {
  touched_ = false;
  if (n.area == kRocArea && n.p == Pos{kRocX, kRocY}) {
    // Marked even while roc_ is still false, so that the place is expanded again once the flyer
    // becomes available.
    touched_ = true;
    if (roc_ && !rocBoarded_) BoardRoc();
  }
  for (Pos d : kSteps) Step(n.area, n.p, d);
  // The mark keeps a place from entering sensitive_ twice, however often it is expanded.
  auto& mark = sensitiveMark_[static_cast<std::size_t>(Index(n.area, n.p))];
  if (touched_ && !mark) {
    mark = 1;
    sensitive_.push_back(n);
  }
}

void Explorer::ExpandBoat(const Node& n) {
  for (Pos d : kSteps) {
    BoatStep b = walk_.OnBoat(n.area, n.p, d);
    if (b.kind == BoatStep::Land) {
      // Stepping ashore leaves the boat at n.p, so that place becomes a mooring from which it can
      // be boarded again.
      if (Moor(n.area, n.p)) WalkAgainBeside(n.area, n.p);
      VisitFoot(b.area, b.p);
    } else if (b.kind == BoatStep::Sail) {
      VisitBoat(b.area, b.p);
    }
  }
}

void Explorer::Entered(int area) {
  if (area == kRocTrigger) Gain(roc_);
}

void Explorer::SceneReached() {
  Gain(scene_);
  reach_.sceneReached = true;
  book_.Reach(scenePoint_);
}

void Explorer::OpenChest(int area, Pos p) {
  book_.ReachCell('c', area, p);
  const ChestBoxRecord* box = walk_.Box(area, p);
  if (!box) return;
  int item = view_.ChestItem(RoundToInt16(box->Chest));
  if (item == kCoin) Gain(coin_);
  if (item == kShard) Gain(shard_);
  if (item == kCrown) book_.Reach(crownPoint_);
}

void Explorer::Talk(int area, Pos p) {
  book_.ReachCell('p', area, p);
  const TalkRecord* r = walk_.Talk(area, p);
  if (!r) return;
  // Set before the flags are tested, so a talk that achieves nothing yet is repeated after the
  // story grows. The lady sets flag2_, the witch then sets flag3_, and a later talk with the lady
  // places the boat.
  if (r->Start == kLadyText || r->Start == kWitchText) touched_ = true;
  if (r->Start == kLadyText) {
    Gain(flag2_);
    if (flag3_ && !boatPlaced_) {
      Gain(boatPlaced_);
      if (view_.HasArea(kBoatArea) && Moor(kBoatArea, {kBoatX, kBoatY})) {
        WalkAgainBeside(kBoatArea, {kBoatX, kBoatY});
      }
    }
  }
  if (r->Start == kWitchText && flag2_) Gain(flag3_);
}

void Explorer::EnterBuilding(int area, Pos p) {
  book_.ReachCell('d', area, p);
  const TownRecord* r = walk_.Town(area, p);
  if (r && r->V3 == 0) {
    book_.Reach(innPoint_);
  } else if (r && area == kTrainerArea) {
    book_.Reach(trainerPoint_);
  } else if (r && area == kTollArea && p.x > 28 && p.y > 10) {
    book_.Reach(tollPoint_);
  }
}

// One pass of the exploration loop: the walker at `from` (on foot) takes one step.
void Explorer::Step(int area, Pos from, Pos step) {
  // Built anew for each step, so a coin gained in one direction already counts for the next
  // direction from the same place.
  WalkStory story{coin_, shard_, scene_};
  // Moorings are not part of the story, so the callback supplies them; a new mooring is followed
  // up by WalkAgainBeside, not by touched_.
  FootStep s = walk_.OnFoot(story, area, from, step, [this](int a, Pos q) {
    return boatSpot_[static_cast<std::size_t>(Index(a, q))] != 0;
  });
  if (s.storyDependent) touched_ = true;
  for (int i = 0; i < s.enteredCount; ++i) Entered(s.entered[static_cast<std::size_t>(i)]);
  if (s.scene) SceneReached();
  if (s.wall) {
    violations_.Add({"zmap.map", 0, s.wall->area, PositionText(s.wall->p),
                     "walking off area " + std::to_string(s.wall->fromArea) + " lands on " +
                         TileName(s.wall->tile) + ", which blocks"});
  }
  if (s.chest) OpenChest(s.area, *s.chest);
  if (s.door) EnterBuilding(s.area, *s.door);
  if (s.person) Talk(s.area, *s.person);
  // The events above are handled before this test, so a step that does not move the walker can
  // still open a chest, enter a door or start a talk.
  if (!s.ok) return;
  if (s.boardsBoat) {
    VisitBoat(s.area, s.p);
    return;
  }
  if (s.passedToll) book_.Reach(passPoint_);
  // VisitFoot records battles only on a first visit and below kFirstSafeArea, so counted steps are
  // recorded here as well.
  if (s.counted) Battle(s.area, s.p);
  VisitFoot(s.area, s.p);
}

void Explorer::Drain() {
  while (!footQueue_.empty() || !boatQueue_.empty()) {
    if (!footQueue_.empty()) {
      Node n = footQueue_.front();
      footQueue_.pop_front();
      ExpandFoot(n);
    } else {
      Node n = boatQueue_.front();
      boatQueue_.pop_front();
      ExpandBoat(n);
    }
  }
}

Reach Explorer::Run() {
  FindPoints();
  VisitFoot(kStartArea, {kStartX, kStartY});
  // Gain can succeed once for each of eight flags, so there are at most nine rounds, the last of
  // which changes nothing.
  for (;;) {
    changed_ = false;
    Drain();
    if (!changed_) break;
    // Something new is possible: the places whose steps depend on the story are walked
    // from again.
    footQueue_.insert(footQueue_.end(), sensitive_.begin(), sensitive_.end());
  }
  for (int area = 1; area <= view_.AreaCount(); ++area) {
    if (battle_[static_cast<std::size_t>(area)]) reach_.battleAreas.insert(area);
    if (deepWater_[static_cast<std::size_t>(area)]) reach_.deepWaterAreas.insert(area);
  }
  reach_.points = book_.Take();
  // reach_ is a member, so without std::move it would be copied. The explorer is spent after this.
  return std::move(reach_);
}

}  // namespace

Reach ExploreWorld(const GameView& view, Violations& violations) {
  if (!view.maps) return Reach{};
  return Explorer(view, violations).Run();
}

}  // namespace halfstep
