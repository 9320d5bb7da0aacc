// The play-through's diary: battles fought, won and fled, deaths and rests, and at every story
// point the keys so far, the party's levels and its gold.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace halfstep {

class Game;

struct StoryPointEntry {
  std::string point;
  std::size_t keys = 0;
  int battles = 0, won = 0, fled = 0, defeats = 0, deaths = 0, rests = 0;
  std::array<int, 3> levels{};
  double gold = 0;
};

class Journal {
 public:
  void BattleBegins() { ++battles_; }
  void BattleWon() { ++won_; }
  void BattleFled() { ++fled_; }
  void Defeat() { ++defeats_; }
  void Death() { ++deaths_; }
  void Rest() { ++rests_; }
  // A story point reached: what the party is and has at this moment.
  void Point(const std::string& point, const Game& g, std::size_t keys);

  const std::vector<StoryPointEntry>& Points() const { return points_; }
  int Battles() const { return battles_; }
  // The report: one line per story point, columns separated by tabs, with a heading line.
  std::string Table() const;

 private:
  int battles_ = 0, won_ = 0, fled_ = 0, defeats_ = 0, deaths_ = 0, rests_ = 0;
  std::vector<StoryPointEntry> points_;
};

}  // namespace halfstep
