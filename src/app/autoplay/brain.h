// The player: asked for a key whenever the game waits for one, it looks at the screen and the
// game's state and answers the key a patient player would press. It keeps no route of keys:
// every key follows from what it sees, by a few standing plans (the route to the next story
// point, the shopping list of the store it stands in, the battle command it chose).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/autoplay/battle_policy.h"
#include "app/autoplay/journal.h"
#include "app/autoplay/party_policy.h"
#include "app/autoplay/route.h"
#include "app/autoplay/story_goals.h"
#include "walk.h"

namespace halfstep {

class Game;
class Screen;

// The player cannot go on; the message says where and why.
class AutoplayStuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BrainSettings {
  std::size_t keysWithoutProgress = 60000;  // keys without a new story point
  std::size_t keys = 1000000;               // keys in all
  // The party meets a guardian once its lowest level is this share of the guardian's.
  double guardianShare = 0.88;
};

class Brain {
 public:
  Brain(const GameView& view, BrainSettings settings = {});

  // The game is made after its host, so the player meets it only now.
  void Attach(Game& g) { g_ = &g; }
  // The next key text ("" for a poll that finds no key).
  std::string NextKey();

  // Every change of errand is written there, with the key count and the party's state.
  void Trace(std::ostream* out) { trace_ = out; }

  // The program has ended: the last line of the diary.
  void Finish() { journal_.Point("the closing pictures", G(), keys_); }

  const Journal& Diary() const { return journal_; }
  std::size_t Keys() const { return keys_; }
  // Where the party is and what it is doing, for a report.
  std::string Situation() const;

 private:
  enum class Task { None, Goal, Rest, Save, Shop, Grind, Trainer };

  std::string Decide(const Screen& screen);
  void Observe(const Screen& screen, bool map);

  // Title, save slots.
  std::string TitleMenuKey(const Screen& screen);
  std::string SaveSlotKey(const Screen& screen);

  // Walking and riding.
  std::string ExploreKey();
  void ChooseTask();
  std::optional<std::string> FieldMenuNeeded();
  bool PlanGoal();
  bool PlanRest(Task task);
  bool PlanShop();
  bool PlanGrind(int wantedLevel);
  bool PlanTrainer();
  std::string GrindKey();
  void ExploreFromHere();
  Place Here() const;
  Vehicles VehiclesNow() const;
  WalkStory StoryNow() const;
  int PartyLevel() const;
  double RouteDanger(const Route& route) const;
  int RequiredLevel(const StoryGoal& goal, const Route& route) const;

  // Buildings.
  std::optional<std::string> TownKey(const Screen& screen);
  std::string StoreFrontKey(const Screen& screen);
  std::string BuyListKey(const Screen& screen);
  std::string SellListKey(const Screen& screen);
  std::string QuantityKey(const Screen& screen, bool buying);
  std::string InnKey(const Screen& screen);
  int StoreHere() const;

  // The party menu.
  std::optional<std::string> FieldKey(const Screen& screen);
  std::string FieldMenuKey(const Screen& screen);
  std::string MemberPickerKey(const Screen& screen);
  std::string EquipKey(const Screen& screen);
  std::string ItemScreenKey(const Screen& screen);
  std::string MagicScreenKey(const Screen& screen);
  std::optional<Care> FieldCare() const;

  // Battles.
  std::optional<std::string> BattleKey(const Screen& screen);
  BattleMonsters Monsters() const;
  bool BattleShowing(const Screen& screen) const;
  // A fight with one monster the party cannot run from: a guardian's.
  bool GuardianFight() const;

  Game& G() const { return *g_; }
  void Note(const std::string& what);
  void Reached(const std::string& point);

  const GameView& view_;
  WalkWorld world_;
  RouteFinder finder_;
  BrainSettings settings_;
  Game* g_ = nullptr;
  std::ostream* trace_ = nullptr;
  std::string lastNote_;
  Journal journal_;
  std::size_t keys_ = 0, lastProgress_ = 0;

  // The standing plans.
  Task task_ = Task::None;
  Route route_;
  Place routeStart_;
  std::size_t routeAt_ = 0;
  std::string taskName_;
  int goalLevel_ = 0;
  std::optional<Place> explored_;  // where the last exploration started
  std::optional<Vehicles> exploredVehicles_;
  WalkStory exploredStory_;
  // Grinding: the two places the party paces between.
  std::optional<Place> paceFrom_, paceTo_;
  std::string paceKey_, paceBack_;
  bool retreating_ = false;
  bool wantSave_ = true;
  bool saved_ = false;
  bool trainerVisited_ = false;
  int shopVisits_ = 0;
  std::optional<BattleChoice> pending_, refused_;
  int menuDowns_ = 0;
  std::size_t fieldKeys_ = 0;  // keys spent in the party menu since it opened
  bool fieldGaveUp_ = false;

  // What was last seen, to notice what changed.
  bool inBattle_ = false;
  bool sawVictory_ = false;
  std::array<int, 3> lastHP_{};
  std::array<std::int16_t, 25> lastChests_{};
  std::array<std::int16_t, 10> lastFlags_{};
  bool started_ = false;
  int defeats_ = 0;
  std::map<std::string, int> goalDefeats_;  // guardians' wins, by the story point they guard
  int caution_ = 0;                         // defeats by the monsters on the way
  bool guardianFight_ = false;
  double restBelow_ = 0.45;  // the party's share of hit points that sends it to rest
  double RestBelow() const { return restBelow_ + 0.05 * caution_; }
  std::string goalName_;
};

}  // namespace halfstep
