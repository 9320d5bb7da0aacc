/*
 * Cuts party statistics and gold down to their ceilings, and lends other party code a member
 * lookup and a sum that stays in range.
 */
#include "party/limits.h"

#include <algorithm>

#include "shell/game.h"

namespace halfstep {

void ClampStats(Game& g) {
  for (int member = 1; member <= 3; ++member) {
    PartyMember& m = g.party[member];
    if (m.HP > kMaxHPShown) m.HP = kMaxHPShown;
    if (m.MP > kStatLimit) m.MP = kStatLimit;
    if (m.Str > kStatLimit) m.Str = kStatLimit;
    if (m.Agi > kStatLimit) m.Agi = kStatLimit;
    if (m.Mpow > kStatLimit) m.Mpow = kStatLimit;
    // The lower ceiling wins: HP 95 with MaxHP 80 becomes 80.
    if (m.HP > m.MaxHP) m.HP = m.MaxHP;
    if (m.MP > m.MaxMP) m.MP = m.MaxMP;
    if (m.EXPNext > kEXPNextLimit) m.EXPNext = kEXPNextLimit;
  }
  if (g.state.Gold > kGoldLimit) g.state.Gold = kGoldLimit;
}

PartyMember& MemberAt(Game& g, int m) { return g.party[std::clamp(m, 1, 3)]; }

std::int16_t AddSaturated(std::int16_t value, int amount) {
  // The sum is formed as int, so 32760 + 100 is cut to 32767 before narrowing.
  return static_cast<std::int16_t>(std::clamp(value + amount, -32768, 32767));
}

}  // namespace halfstep
