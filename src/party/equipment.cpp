#include "party/equipment.h"

#include "data/rounding.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

// The attack range end for one sum of the worn items' powers.
std::int16_t ScaledOffence(std::int16_t sum, const PartyMember& m) {
  double scaled = static_cast<double>(sum) * (m.Str + m.Level + 100) / (100 - m.Level) + m.Level;
  return RoundToInt16(scaled);
}

}  // namespace

void RecomputeCombatStats(Game& g) {
  for (int member = 1; member <= 3; ++member) {
    PartyMember& m = g.party[member];
    std::int16_t sumMin = 0, sumMax = 0, sumDef = 0;
    for (int id : {m.Weapon, m.Armour, m.Shield, m.Helmet}) {
      const ItemDef& item = Item(g, id);
      sumMin = static_cast<std::int16_t>(sumMin + item.PowerMin);
      sumMax = static_cast<std::int16_t>(sumMax + item.PowerMax);
      sumDef = static_cast<std::int16_t>(sumDef + item.Defence);
    }
    m.OffMin = ScaledOffence(sumMin, m);
    m.OffMax = ScaledOffence(sumMax, m);
    m.Def = sumDef;
  }
}

int CanWear(const Game& g, int member, int slot) {
  if (slot < 0 || slot >= kInventorySlots) return 0;
  switch (Item(g, g.state.InvId[slot]).WearClass) {
    case 1:
      return 1;
    case 3:
      return member == 3 ? 1 : 0;
    case 4:
      return member == 2 ? 1 : 0;
    case 5:
      return member == 1 ? 1 : 0;
    default:
      return member == 1 || member == 2 ? 1 : 0;
  }
}

}  // namespace halfstep
