/*
 * Counts battle events and, at each story point, copies the running totals with the party's levels
 * and gold into a row that Table later prints.
 */
#include "app/autoplay/journal.h"

#include <algorithm>
#include <sstream>

#include "shell/game.h"

namespace halfstep {

void Journal::Point(const std::string& point, const Game& g, std::size_t keys) {
  // A point reached again after a defeat sent the party back to its last save.
  bool again = std::any_of(points_.begin(), points_.end(),
                           [&](const StoryPointEntry& e) { return e.point == point; });
  // The initialisers follow the field order of StoryPointEntry; the counters are all int, so a
  // swapped pair would still compile.
  StoryPointEntry entry{again ? point + " (again)" : point,
                        keys,
                        battles_,
                        won_,
                        fled_,
                        defeats_,
                        deaths_,
                        rests_,
                        {},
                        0};
  for (int m = 1; m <= 3; ++m) entry.levels[static_cast<std::size_t>(m - 1)] = g.party[m].Level;
  entry.gold = g.state.Gold;
  points_.push_back(entry);
}

std::string Journal::Table() const {
  std::ostringstream out;
  // ReadReportTable finds the table by a line starting with point and a tab.
  out << "point\tkeys\tbattles\twon\tfled\tdefeats\tdeaths\trests\tlevel1\tlevel2\tlevel3\tgold\n";
  for (const StoryPointEntry& e : points_) {
    // The cast to long drops fractions of gold and keeps large sums out of exponent notation.
    out << e.point << '\t' << e.keys << '\t' << e.battles << '\t' << e.won << '\t' << e.fled << '\t'
        << e.defeats << '\t' << e.deaths << '\t' << e.rests << '\t' << e.levels[0] << '\t'
        << e.levels[1] << '\t' << e.levels[2] << '\t' << static_cast<long>(e.gold) << '\n';
  }
  return out.str();
}

}  // namespace halfstep
