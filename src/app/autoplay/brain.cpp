/*
 * Turns the current screen and game state into the next key of an automatic player. NextKey counts
 * the key, throws AutoplayStuck once a limit is passed, lets Observe update the records, and only
 * then chooses: exploring on the map, a menu or battle answer elsewhere. Observe finds battles,
 * deaths and story points by comparing with what the previous call kept, so it has to run before
 * the choice on every key. A story point goes through Reached, which restarts the count of keys
 * without progress and asks for a save.
 */
#include "app/autoplay/brain.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/autoplay/screen.h"
#include "party/inventory.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

// Stored as a vehicle's area while the party rides it, in place of the area where it was left.
constexpr std::int16_t kRidden = 99;
// A random battle costs about this many keys; routes weigh their dangerous steps by it.
constexpr int kBattleStepCost = 2;

}  // namespace

Brain::Brain(const GameView& view, BrainSettings settings)
    : view_(view), world_(view), finder_(world_), settings_(settings) {}

std::string Brain::NextKey() {
  ++keys_;
  // Exactly settings_.keys keys are allowed; the one after throws.
  if (keys_ > settings_.keys)
    throw AutoplayStuck("too many keys without reaching the end: " + Situation());
  if (keys_ - lastProgress_ > settings_.keysWithoutProgress)
    throw AutoplayStuck("no story point for " + std::to_string(settings_.keysWithoutProgress) +
                        " keys: " + Situation());
  const Frame& frame = G().display.CurrentFrame();
  Screen screen(frame);
  bool map = MapShowing(G(), frame);
  Observe(screen, map);
  // On the map nothing but the text box of a chest or a person can stand over it.
  if (map) return TextBoxOpen(screen) ? kA : ExploreKey();
  return Decide(screen);
}

// The order matters, as the first match answers. A screen that nothing recognises gets A, so an
// unknown prompt is pressed through and not waited on.
std::string Brain::Decide(const Screen& screen) {
  if (screen.Has(22, 2, "Press any key to continue")) return kA;
  if (screen.Has(11, 19, "Continue") && screen.Has(12, 19, "New Game") &&
      screen.Has(13, 19, "End Game"))
    return TitleMenuKey(screen);
  if (screen.Has(6, 11, "Save slot 1")) return SaveSlotKey(screen);
  if (auto key = BattleKey(screen)) return *key;
  if (auto key = TownKey(screen)) return *key;
  if (auto key = FieldKey(screen)) return *key;
  if (screen.Has(21, 3, "You wisely run before you're seen")) return kA;
  // The closing pictures, and any screen that waits for any key.
  return kA;
}

void Brain::Observe(const Screen& screen, bool map) {
  Game& g = G();
  bool battle = !map && BattleShowing(screen);
  bool victory = !map && screen.Has(5, 8, "You defeated the enemy!");
  // The victory screen also opens a battle record, in case it is the first battle screen seen.
  if ((battle || victory) && !inBattle_) {
    inBattle_ = true;
    sawVictory_ = false;
    guardianFight_ = GuardianFight();
    journal_.BattleBegins();
  }
  // The victory screen can stay up for several keys; the flag makes it count once.
  if (victory && !sawVictory_) {
    sawVictory_ = true;
    journal_.BattleWon();
    if (guardianFight_) Note("beat the guardian of " + goalName_);
  }
  // Back on the map the battle is over; it counts as fled only if no victory was seen and the
  // outcome is 1.
  if (inBattle_ && map) {
    inBattle_ = false;
    if (!sawVictory_ && g.BattleOutcome == 1) {
      journal_.BattleFled();
      Note("fled");
    }
  }
  // Clearing inBattle_ here makes the defeat count once, though its screen may be polled again.
  if (inBattle_ && !map && screen.Has(5, 5, "You played hard")) {
    inBattle_ = false;
    ++defeats_;
    // A guardian that wins wants a stronger party; losing to the monsters on the way asks
    // for more care on the way.
    if (guardianFight_) {
      ++goalDefeats_[goalName_];
      Note("defeated by the guardian of " + goalName_);
    } else {
      // Caution stops at 5, and each story point takes one off again in Reached.
      caution_ = std::min(caution_ + 1, 5);
      Note("defeated on the way to " + goalName_);
    }
    journal_.Defeat();
  }
  for (int m = 1; m <= 3; ++m) {
    int hp = g.party[m].HP;
    // Only the change from positive to zero or less is a death, so a member who stays down is
    // counted once.
    if (started_ && lastHP_[m - 1] > 0 && hp <= 0) journal_.Death();
    lastHP_[m - 1] = hp;
  }
  if (!started_) {
    // Area 0 means that no game is under way yet. The first snapshot is taken without comparing,
    // so the state a game starts with is not taken for progress.
    if (g.pos.Area == 0) return;
    started_ = true;
    lastChests_ = g.state.ChestItem;
    lastFlags_ = g.state.StoryFlag;
    journal_.Point("a new game", g, keys_);
    lastProgress_ = keys_;
    return;
  }
  for (int k = 0; k < kChestCount; ++k) {
    // A chest whose item number drops to zero has been emptied; the old number still names what
    // was in it.
    if (lastChests_[k] != 0 && g.state.ChestItem[k] == 0) {
      Reached("chest " + std::to_string(k) + " (" + Item(g, lastChests_[k]).Name.Trimmed() + ")");
    }
  }
  static const char* kFlagPoints[] = {"the shard taken",       "the way of area 65 opened",
                                      "the Lady's plea",       "the witch overheard",
                                      "the Lady's boat given", "the flyer sent to the Eyrie"};
  for (int f = 0; f < 6; ++f) {
    if (lastFlags_[f] == 0 && g.state.StoryFlag[f] == 1) {
      Reached(kFlagPoints[f]);
    }
  }
  // A game loaded after a defeat goes back in time; what it had not yet done is to do again.
  lastChests_ = g.state.ChestItem;
  lastFlags_ = g.state.StoryFlag;
}

std::string Brain::TitleMenuKey(const Screen& screen) {
  int at = screen.CursorRow(15, 11, 13);
  if (at == 0) return kA;
  // A saved game is continued (after a defeat); a first game is a new one.
  int want = saved_ ? 11 : 12;
  // A task or route from before the title screen does not fit the game about to start.
  task_ = Task::None;
  route_.clear();
  return CursorKey(at, want);
}

std::string Brain::SaveSlotKey(const Screen& screen) {
  int at = screen.CursorRow(9, 6, 16);
  if (at == 0) return kA;
  // Row 6 is the first slot, and the cursor is moved up until it gets there, so saving and loading
  // share that slot. The save is marked done as its key is answered.
  if (at == 6) {
    if (task_ == Task::Save) {
      saved_ = true;
      wantSave_ = false;
      task_ = Task::None;
    }
    return kA;
  }
  return kKeyUp;
}

// The boat is tested first, so it wins if both vehicles were marked as ridden.
Place Brain::Here() const {
  const PositionBlock& p = G().pos;
  Travel travel = p.RideBArea == kRidden   ? Travel::Boat
                  : p.RideAArea == kRidden ? Travel::Flyer
                                           : Travel::Foot;
  return Place{travel, p.Area, Pos{p.X, p.Y}};
}

// A ridden vehicle is left out, since Here already gives it as the way of travel.
Vehicles Brain::VehiclesNow() const {
  const PositionBlock& p = G().pos;
  Vehicles v;
  if (p.RideBArea != kRidden) {
    v.boatArea = p.RideBArea;
    v.boat = Pos{p.RideBX, p.RideBY};
  }
  if (p.RideAArea != kRidden) {
    v.flyerArea = p.RideAArea;
    v.flyer = Pos{p.RideAX, p.RideAY};
  }
  return v;
}

WalkStory Brain::StoryNow() const {
  const Game& g = G();
  return WalkStory{FindItemSlot(g, kCoin) != kNotHeld, g.state.StoryFlag[0] == 1,
                   g.state.StoryFlag[1] == 1};
}

int Brain::PartyLevel() const {
  // Starts above the expected levels so that the weakest member decides.
  int level = 99;
  for (int m = 1; m <= 3; ++m) level = std::min<int>(level, G().party[m].Level);
  return level;
}

void Brain::ExploreFromHere() {
  Place here = Here();
  Vehicles vehicles = VehiclesNow();
  WalkStory story = StoryNow();
  // The finder's last result is kept while place, vehicles and story are all unchanged. Anything
  // new that Explore depends on must join this comparison, or routes go stale.
  if (explored_ && *explored_ == here && exploredVehicles_ &&
      exploredVehicles_->boatArea == vehicles.boatArea &&
      exploredVehicles_->boat == vehicles.boat &&
      exploredVehicles_->flyerArea == vehicles.flyerArea &&
      exploredVehicles_->flyer == vehicles.flyer && exploredStory_.coin == story.coin &&
      exploredStory_.shard == story.shard && exploredStory_.opened == story.opened)
    return;
  finder_.Explore(here, vehicles, story, kBattleStepCost);
  explored_ = here;
  exploredVehicles_ = vehicles;
  exploredStory_ = story;
}

double Brain::RouteDanger(const Route& route) const {
  double danger = 0;
  for (const RouteStep& step : route) {
    // Steps that are not counted, and areas from kFirstSafeArea on, add no danger.
    if (!step.counted || step.after.area >= kFirstSafeArea) continue;
    int record = step.after.area;
    // Deep water under a boat has its own encounter record, found at an offset from the area's.
    if (step.after.travel == Travel::Boat &&
        world_.Tile(step.after.area, step.after.p, false) == kDeepWater)
      record += EncounterRecord::kDeepWaterOffset;
    // The worst area decides, not the length of the way.
    danger = std::max(danger, EncounterLevel(world_, record));
  }
  return danger;
}

int Brain::RequiredLevel(const StoryGoal& goal, const Route& route) const {
  // A danger of 6.2 asks for level 6: rounded up to 7, less one. A guardian of level 10 at a share
  // of 0.8 raises that to 8.
  int level = static_cast<int>(std::ceil(RouteDanger(route))) - 1;
  if (goal.guardian) {
    int guardian = MonsterLevel(world_, goal.guardian);
    level = std::max(level, static_cast<int>(std::lround(settings_.guardianShare * guardian)));
  }
  return level;
}

// Caution eases by one step only, so several defeats are not forgotten at the first success.
void Brain::Reached(const std::string& point) {
  journal_.Point(point, G(), keys_);
  lastProgress_ = keys_;
  wantSave_ = true;
  // A new point opens new stores and may make what failed before work now.
  shopVisits_ = 0;
  fieldGaveUp_ = false;
  caution_ = std::max(0, caution_ - 1);
  Note(point);
}

void Brain::Note(const std::string& what) {
  // Only a repeat of the latest note is dropped; the same words are written again after a
  // different one.
  if (!trace_ || what == lastNote_) return;
  lastNote_ = what;
  const Game& g = G();
  *trace_ << keys_ << "\t" << what << "\tarea " << g.pos.Area << " (" << g.pos.X << ", " << g.pos.Y
          << ") levels";
  for (int m = 1; m <= 3; ++m)
    *trace_ << ' ' << g.party[m].Level << ':' << g.party[m].HP << '/' << g.party[m].MaxHP;
  *trace_ << " gold " << static_cast<long>(g.state.Gold) << "\n";
}

// Text for the AutoplayStuck messages; an empty task name or journal is spelled out as nothing or
// none.
std::string Brain::Situation() const {
  std::ostringstream out;
  const Game& g = G();
  out << "area " << g.pos.Area << ", position (" << g.pos.X << ", " << g.pos.Y << "), doing "
      << (taskName_.empty() ? "nothing" : taskName_) << ", story point "
      << (journal_.Points().empty() ? "none" : journal_.Points().back().point) << ", levels";
  for (int m = 1; m <= 3; ++m) out << ' ' << g.party[m].Level;
  out << ", gold " << static_cast<long>(g.state.Gold) << ", after " << keys_ << " keys";
  return out.str();
}

}  // namespace halfstep
