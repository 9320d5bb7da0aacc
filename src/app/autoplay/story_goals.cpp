/*
 * Turns the story flags, chest contents and map cells into a list of goals that a route can be
 * tested against. OpenGoals gathers people, visits and chests afresh on each call, so a list made
 * earlier does not follow later changes of state. The goals for chests and people are matched by
 * chest number or text start within their area, and visits by standing there on foot. The level
 * functions at the end read the monster and encounter records and answer 0 where a record is
 * absent.
 */
#include "app/autoplay/story_goals.h"

#include <set>

#include "data/rounding.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

constexpr int kLadyText = 163, kWitchText = 188;
constexpr int kFlagShardTaken = 0, kFlagWayOpened = 1, kFlagLadyAsked = 2, kFlagWitchHeard = 3,
              kFlagBoatGiven = 4, kFlagFlyerSent = 5;
constexpr int kSceneArea = 65, kFlyerTownArea = 145;

struct Cell {
  int area;
  Pos at;
};

// Every cell of the maps with a tile of the kind, by the position at its centre.
template <typename Match>
std::vector<Cell> CellsWhere(const WalkWorld& world, Match match) {
  std::vector<Cell> cells;
  const GameView& view = world.View();
  for (int area = 1; area <= view.AreaCount(); ++area) {
    const MapRecord& map = view.Map(area);
    for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
      for (int col = 0; col < MapRecord::kVisibleColumns; ++col) {
        // A cell spans two positions each way, so column 3, row 2 has its centre at (6, 4).
        Pos centre{2 * col, 2 * row};
        if (match(area, map.Cell(col, row), centre)) cells.push_back({area, centre});
      }
    }
  }
  return cells;
}

// The -1 for no chest box fails the range test in AddChests and so never indexes ChestItem.
int ChestNumber(const WalkWorld& world, int area, Pos p) {
  const ChestBoxRecord* box = world.Box(area, p);
  return box ? RoundToInt16(box->Chest) : -1;
}

int TextStart(const WalkWorld& world, int area, Pos p) {
  const TalkRecord* talk = world.Talk(area, p);
  return talk ? talk->Start : 0;
}

void AddPeople(const Game& g, const WalkWorld& world, std::vector<StoryGoal>& goals) {
  const auto& flags = g.state.StoryFlag;
  // The Lady is wanted twice: before she has been asked, and again once the witch has been heard
  // but the boat is not yet given. Between the two only the witch is a goal.
  bool lady =
      flags[kFlagLadyAsked] == 0 || (flags[kFlagWitchHeard] == 1 && flags[kFlagBoatGiven] == 0);
  bool witch = flags[kFlagLadyAsked] == 1 && flags[kFlagWitchHeard] == 0;
  auto people = CellsWhere(world, [&](int area, int tile, Pos at) {
    if (!IsPersonTile(tile)) return false;
    int text = TextStart(world, area, at);
    return (lady && text == kLadyText) || (witch && text == kWitchText);
  });
  std::set<int> seen;
  for (const Cell& cell : people) {
    int text = TextStart(world, cell.area, cell.at);
    // Several cells can lead to the same text; the first by area, row and column stands for all of
    // them.
    if (!seen.insert(text).second) continue;
    StoryGoal goal;
    goal.kind = StoryGoal::Person;
    goal.area = cell.area;
    goal.at = cell.at;
    goal.number = text;
    goal.name =
        (text == kLadyText ? "the Lady (text " : "the witch (text ") + std::to_string(text) + ")";
    goals.push_back(goal);
  }
}

void AddChests(const Game& g, const WalkWorld& world, std::vector<StoryGoal>& goals) {
  auto chests = CellsWhere(world, [&](int area, int tile, Pos at) {
    int k = ChestNumber(world, area, at);
    // The range of k must be tested before ChestItem is read with it.
    return tile == kChestTile && k >= 0 && k < kChestCount && g.state.ChestItem[k] != 0;
  });
  std::set<int> seen;
  for (const Cell& cell : chests) {
    int k = ChestNumber(world, cell.area, cell.at);
    if (!seen.insert(k).second) continue;
    StoryGoal goal;
    goal.kind = StoryGoal::Chest;
    goal.area = cell.area;
    goal.at = cell.at;
    goal.number = k;
    goal.item = g.state.ChestItem[k];
    goal.guardian = GuardianOf(goal.item);
    goal.last = goal.item == kEndingItem;
    goal.name = "chest " + std::to_string(k) + " (" + Item(g, goal.item).Name.Trimmed() + ")";
    goals.push_back(goal);
  }
}

// A visit has no position, number or item, so those fields stay empty and only the area counts.
void AddVisits(const Game& g, std::vector<StoryGoal>& goals) {
  const auto& flags = g.state.StoryFlag;
  if (flags[kFlagShardTaken] == 1 && flags[kFlagWayOpened] == 0) {
    goals.push_back({StoryGoal::Visit, kSceneArea, {}, 0, 0, 0, false, "the altar of area 65"});
  }
  if (flags[kFlagFlyerSent] == 0) {
    goals.push_back(
        {StoryGoal::Visit, kFlyerTownArea, {}, 0, 0, 0, false, "the first visit to area 145"});
  }
}

}  // namespace

// Compares the number, not the position, so running into another cell of the same chest or person
// also fulfils the goal. Visits are refused here because they are matched by place, through the
// other overload.
bool StoryGoal::Accepts(const Arrival& a, const WalkWorld& world) const {
  if (a.area != area) return false;
  if (kind == Chest) return a.kind == Arrival::Chest && ChestNumber(world, a.area, a.at) == number;
  if (kind == Person) return a.kind == Arrival::Person && TextStart(world, a.area, a.at) == number;
  return false;
}

// The results are record numbers counted from 1, as MonsterLevel takes them. Items 33 and 69 share
// guardian 54.
int GuardianOf(int item) {
  switch (item) {
    case 72:
      return 1;
    case 33:
    case 69:
      return 54;
    case 34:
      return 52;
    case 35:
      return 56;
    case 59:
      return 51;
    case 48:
      return 53;
    case kEndingItem:
      return 57;
    default:
      return 0;
  }
}

std::vector<StoryGoal> OpenGoals(const Game& g, const WalkWorld& world) {
  std::vector<StoryGoal> goals;
  AddPeople(g, world, goals);
  AddVisits(g, goals);
  AddChests(g, world, goals);
  return goals;
}

int MonsterLevel(const WalkWorld& world, int record) {
  const auto& monsters = world.View().monsters;
  if (!monsters || record < 1 || record > static_cast<int>(monsters->size())) return 0;
  return (*monsters)[static_cast<std::size_t>(record - 1)].Level;
}

// Averages the levels weighted by chance: chances 3 and 1 with levels 4 and 8 give (12 + 8) / 4 =
// 5. The chances need not add up to any fixed total.
double EncounterLevel(const WalkWorld& world, int record) {
  const auto& encounters = world.View().encounters;
  if (!encounters || record < 1 || record > static_cast<int>(encounters->size())) return 0;
  const EncounterRecord& e = (*encounters)[static_cast<std::size_t>(record - 1)];
  double levels = 0, weight = 0;
  for (int i = 0; i < kEncounterEntries; ++i) {
    int chance = e.MonsterChance[static_cast<std::size_t>(i)];
    if (chance <= 0) continue;
    // MonsterNumber counts from 0 and MonsterLevel from 1, hence the + 1. A monster without a
    // record adds level 0 but still adds its weight.
    levels += chance * MonsterLevel(world, e.MonsterNumber[static_cast<std::size_t>(i)] + 1);
    weight += chance;
  }
  // With no positive chance there is nothing to average, and the test avoids dividing by zero.
  return weight > 0 ? levels / weight : 0;
}

}  // namespace halfstep
