/*
 * Decides what a party of three should wear, cast, use, buy and sell, reading the game state and
 * returning plans without changing it. Exchanges, purchases and sales all rest on GearScore,
 * compared with what WornItem reports and limited by WearsClass, so they judge a piece alike.
 * WantedCare tries revival first, then picks the neediest living member and prefers spells to
 * items. Members count from 1, and slots in a plan hold only while the inventory and spells stay
 * as they were read.
 */
#include "app/autoplay/party_policy.h"

#include <algorithm>

#include "party/inventory.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/cursor_menu.h"

namespace halfstep {

namespace {

constexpr int kFirstHealItem = 1, kLastHpItem = 3, kFullTonic = 7, kReviveItem = 8;
constexpr int kStrengthSpell = 19;
constexpr int kReviveSpellA = 6, kReviveSpellB = 7;
// Healing items kept in stock: enough for a few bad battles, not so many that gear waits.
constexpr int kHealItemsWanted = 6;
constexpr int kReviveItemsWanted = 3;

// Multiplier on weapon power: strength 20 at level 10 gives 130 / 90, about 1.44. The level must
// stay below 100, and the cast comes first so that the division keeps its fraction.
double AttackScale(const PartyMember& m) {
  return static_cast<double>(m.Str + m.Level + 100) / (100 - m.Level);
}

int InventoryCount(const Game& g, int item) {
  int slot = FindItemSlot(g, item);
  return slot == kNotHeld ? 0 : g.state.InvQty[slot];
}

bool IsStoryItem(int item) { return item >= 71 && item <= 73; }

// The upper bound itself is not counted, so 10 and 20 average 14.5.
double AverageAmount(int low, int high) { return high > low ? (low + high - 1) / 2.0 : low; }

}  // namespace

int WornItem(const Game& g, int member, int kind) {
  const PartyMember& m = g.party[member];
  switch (kind) {
    case kKindWeapon:
      return m.Weapon;
    case kKindArmour:
      return m.Armour;
    case kKindHelmet:
      return m.Helmet;
    case kKindShield:
      return m.Shield;
    default:
      return 0;
  }
}

bool WearsClass(int member, int wearClass) {
  switch (wearClass) {
    case 1:
      return true;
    case 3:
      return member == 3;
    case 4:
      return member == 2;
    case 5:
      return member == 1;
    default:
      return member == 1 || member == 2;
  }
}

// With an AttackScale of 1.5, power 10 to 20 without defence scores 22.5, or 11.25 for member 3,
// whose halving leaves defence untouched.
double GearScore(const Game& g, int member, const ItemDef& item) {
  double attack = (item.PowerMin + item.PowerMax) / 2.0 * AttackScale(g.party[member]);
  // Keili's blows matter less than her spells; a point of defence is worth about as much as
  // a point of attack to the others.
  if (member == 3) attack *= 0.5;
  return attack + item.Defence;
}

std::optional<EquipChange> WantedEquipment(const Game& g) {
  std::optional<EquipChange> best;
  // An exchange must gain more than half a point, so equal pieces are not swapped back and forth.
  double bestGain = 0.5;
  for (int slot = 1; slot <= kLastUsableSlot; ++slot) {
    if (g.state.InvQty[slot] <= 0) continue;
    int id = g.state.InvId[slot];
    const ItemDef& item = Item(g, id);
    if (item.Kind < kKindWeapon || item.Kind > kKindShield) continue;
    for (int member = 1; member <= kMembers; ++member) {
      if (!WearsClass(member, item.WearClass)) continue;
      double gain = GearScore(g, member, item) -
                    GearScore(g, member, Item(g, WornItem(g, member, item.Kind)));
      if (gain > bestGain) {
        bestGain = gain;
        best = EquipChange{member, item.Kind, id};
      }
    }
  }
  return best;
}

bool IsRevive(int spell) { return spell == kReviveSpellA || spell == kReviveSpellB; }

bool HealsParty(const Game& g, int spell) {
  const SpellDef& s = Spell(g, spell);
  return s.TargetSide == 0 && spell != kStrengthSpell && s.PowerMax > 0;
}

int LastBattleSpellSlot(const Game& g, int member) {
  const PartyMember& m = g.party[member];
  int lowestRow = 0;
  // The last learned slot wins even if an earlier one is still unlearned. The scroll counts only
  // once slot 3 is learned: with KnownSpellCount 5 the result is then 3 + 2 = 5.
  for (int k = 0; k <= 3; ++k) {
    if (m.LearnLevel[k] <= m.Level) lowestRow = k;
  }
  int scroll = std::max(0, KnownSpellCount(g, member) - 3);
  return lowestRow == 3 ? lowestRow + scroll : lowestRow;
}

std::vector<KnownSpell> CastableSpells(const Game& g, int member, bool battle) {
  std::vector<KnownSpell> spells;
  const PartyMember& m = g.party[member];
  int last = battle ? LastBattleSpellSlot(g, member) : KnownSpellCount(g, member);
  for (int slot = 0; slot <= last && slot <= kTrainerSlot; ++slot) {
    if (m.LearnLevel[slot] > m.Level) continue;
    int spell = m.SpellId[slot];
    if (Spell(g, spell).Cost > m.MP) continue;
    spells.push_back({slot, spell});
  }
  return spells;
}

// Only the minimum is scaled by the caster; the random part adds its plain average. Bounds 20 and
// 31 with Mpow 30 at level 10 give 5 + 20 x 140 / 90, about 36.1.
double ExpectedHeal(const Game& g, int member, int spell) {
  const PartyMember& m = g.party[member];
  const SpellDef& s = Spell(g, spell);
  return (s.PowerMax - s.PowerMin - 1) / 2.0 +
         static_cast<double>(s.PowerMin) * (m.Mpow + m.Level + 100) / (100 - m.Level);
}

int HealingItemCount(const Game& g) {
  int count = 0;
  for (int item = kFirstHealItem; item <= kLastHpItem; ++item) count += InventoryCount(g, item);
  return count + InventoryCount(g, kFullTonic);
}

// Negative hit points count as 0 and each maximum as at least 1, so the divisor cannot be 0.
double PartyHealth(const Game& g) {
  double hp = 0, most = 0;
  for (int member = 1; member <= kMembers; ++member) {
    hp += std::max<int>(0, g.party[member].HP);
    most += std::max<int>(1, g.party[member].MaxHP);
  }
  return hp / most;
}

bool AnyoneDown(const Game& g) {
  for (int member = 1; member <= kMembers; ++member) {
    if (g.party[member].HP <= 0) return true;
  }
  return false;
}

namespace {

// A living member with a castable revive spell of Scope 1 comes first, the revive item second and
// only if items are allowed. A given caster narrows the spell search to that member and is also
// named as the item's user; without one the user is 0.
std::optional<Care> ReviveCare(const Game& g, int fallen, bool items, std::optional<int> caster,
                               bool battle) {
  for (int member = 1; member <= kMembers; ++member) {
    if (g.party[member].HP <= 0 || (caster && member != *caster)) continue;
    for (const KnownSpell& known : CastableSpells(g, member, battle)) {
      if (IsRevive(known.spell) && Spell(g, known.spell).Scope == 1)
        return Care{true, member, known.slot, fallen};
    }
  }
  if (!items) return std::nullopt;
  int slot = FindItemSlot(g, kReviveItem);
  if (slot == kNotHeld) return std::nullopt;
  return Care{false, caster.value_or(0), slot, fallen};
}

// The member most in need, by the share of hit points missing.
int NeediestMember(const Game& g, double below, int* hurt) {
  // Starting lowest at the limit leaves 0 as the answer when nobody is under it. The fallen are
  // skipped, equal shares go to the lower member number, and hurt counts everyone under the limit,
  // not just the one returned.
  int neediest = 0;
  double lowest = below;
  *hurt = 0;
  for (int member = 1; member <= kMembers; ++member) {
    const PartyMember& m = g.party[member];
    if (m.HP <= 0) continue;
    double share = static_cast<double>(m.HP) / std::max<int>(1, m.MaxHP);
    if (share < below) ++*hurt;
    if (share < lowest) {
      lowest = share;
      neediest = member;
    }
  }
  return neediest;
}

std::optional<Care> SpellCare(const Game& g, int target, int hurt, std::optional<int> caster,
                              bool battle) {
  const PartyMember& t = g.party[target];
  double missing = t.MaxHP - t.HP;
  std::optional<Care> best;
  double bestValue = 0;
  for (int member = 1; member <= kMembers; ++member) {
    if (g.party[member].HP <= 0 || (caster && member != *caster)) continue;
    for (const KnownSpell& known : CastableSpells(g, member, battle)) {
      if (!HealsParty(g, known.spell) || IsRevive(known.spell)) continue;
      const SpellDef& s = Spell(g, known.spell);
      // Capping at the missing points gives a big spell no credit for healing that would be lost.
      // A Scope other than 1 then counts this amount once for each hurt member.
      double heal = std::min(ExpectedHeal(g, member, known.spell), missing);
      if (s.Scope != 1) heal *= std::max(1, hurt);
      // Healing per point of magic, with a little weight on the size of the heal.
      double value = heal / std::max<int>(1, s.Cost) + heal / 1000.0;
      // With 60 points missing, a heal of 50 for 5 magic is worth 10.05 and one of 60 for 10 is
      // worth 6.06, so the cheap one wins. A spell that would restore nothing stays at 0 and is
      // not chosen.
      if (value > bestValue) {
        bestValue = value;
        best = Care{true, member, known.slot, target};
      }
    }
  }
  return best;
}

std::optional<Care> ItemCare(const Game& g, int target, std::optional<int> caster) {
  const PartyMember& t = g.party[target];
  double missing = t.MaxHP - t.HP;
  std::optional<Care> best;
  double bestWaste = 1e9;
  for (int item : {1, 2, 3, kFullTonic}) {
    int slot = FindItemSlot(g, item);
    if (slot == kNotHeld) continue;
    const ItemDef& def = Item(g, item);
    // Too much and too little count alike: with 40 points missing, an average of 30 beats one of
    // 100.
    double waste = std::abs(AverageAmount(def.PowerMin, def.PowerMax) - missing);
    if (waste < bestWaste) {
      bestWaste = waste;
      best = Care{false, caster.value_or(0), slot, target};
    }
  }
  return best;
}

}  // namespace

std::optional<Care> WantedCare(const Game& g, double below, bool items, std::optional<int> caster,
                               bool battle) {
  // A fallen member who cannot be revived does not end the search: the loop tries the next one,
  // and after that the living are still healed.
  for (int member = 1; member <= kMembers; ++member) {
    if (g.party[member].HP > 0) continue;
    if (auto care = ReviveCare(g, member, items, caster, battle)) return care;
  }
  int hurt = 0;
  int target = NeediestMember(g, below, &hurt);
  if (target == 0) return std::nullopt;
  if (auto care = SpellCare(g, target, hurt, caster, battle)) return care;
  if (items) return ItemCare(g, target, caster);
  return std::nullopt;
}

std::vector<Purchase> ShoppingList(const Game& g, const StoreStock& stock, double reserve,
                                   double extra) {
  std::vector<Purchase> list;
  // The reserve comes off at the start, so every price test below respects it. If it exceeds gold
  // and extra together, the balance is negative and nothing is bought.
  double gold = g.state.Gold + extra - reserve;
  int count = std::clamp<int>(stock.StockCount, 0, kStockSlots);
  // Gear first: for each member and place, the best piece the gold reaches.
  struct Want {
    int item;
    double gain;
  };
  std::vector<Want> wants;
  for (int member = 1; member <= kMembers; ++member) {
    for (int kind = kKindWeapon; kind <= kKindShield; ++kind) {
      double worn = GearScore(g, member, Item(g, WornItem(g, member, kind)));
      // What the party already carries for this place counts as worn.
      for (int slot = 1; slot <= kLastUsableSlot; ++slot) {
        const ItemDef& held = Item(g, g.state.InvId[slot]);
        if (g.state.InvQty[slot] > 0 && held.Kind == kind && WearsClass(member, held.WearClass))
          worn = std::max(worn, GearScore(g, member, held));
      }
      int bestItem = 0;
      double bestGain = 0.5;
      for (int i = 0; i < count; ++i) {
        int id = stock.Items[static_cast<std::size_t>(i)];
        const ItemDef& item = Item(g, id);
        if (item.Kind != kind || !WearsClass(member, item.WearClass)) continue;
        if (item.Price <= 0 || item.Price > gold) continue;
        double gain = GearScore(g, member, item) - worn;
        if (gain > bestGain) {
          bestGain = gain;
          bestItem = id;
        }
      }
      if (bestItem) wants.push_back({bestItem, bestGain});
    }
  }
  std::sort(wants.begin(), wants.end(),
            [](const Want& a, const Want& b) { return a.gain > b.gain; });
  for (const Want& want : wants) {
    const ItemDef& item = Item(g, want.item);
    // The wants were each judged against the whole balance, so the price is tested again as the
    // gold shrinks. With 500 gold and wants of 300, 250 and 150 in order of gain, the first and
    // third are bought and 50 is left.
    if (item.Price > gold) continue;
    gold -= item.Price;
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const Purchase& p) { return p.item == want.item; });
    if (same != list.end()) {
      ++same->count;
    } else {
      list.push_back({want.item, 1});
    }
  }
  // Then a few healing items and revivers, the strongest the store has that the gold allows.
  auto stockUp = [&](std::initializer_list<int> items, int wanted, int have) {
    int best = 0;
    for (int i = 0; i < count; ++i) {
      int id = stock.Items[static_cast<std::size_t>(i)];
      for (int candidate : items) {
        // The highest item number on sale wins. Asking for a positive price also keeps the
        // division below from dividing by zero.
        if (id == candidate && Item(g, id).Price > 0) best = std::max(best, id);
      }
    }
    if (best == 0 || have >= wanted) return;
    std::int32_t price = Item(g, best).Price;
    // Wanting 6 with 2 in hand, 90 gold at a price of 40 buys the smaller of 4 and 2, leaving 10.
    int n = std::min<int>(wanted - have, static_cast<int>(gold / price));
    if (n <= 0) return;
    gold -= static_cast<double>(n) * price;
    list.push_back({best, n});
  };
  // Healing items and then revivers share what the gear left over. HealingItemCount includes item
  // 7, so full tonics lower the number bought here.
  stockUp({1, 2, 3}, kHealItemsWanted, HealingItemCount(g));
  stockUp({kReviveItem}, kReviveItemsWanted, InventoryCount(g, kReviveItem));
  return list;
}

bool BuysGear(const Game& g, const std::vector<Purchase>& list) {
  for (const Purchase& p : list) {
    int kind = Item(g, p.item).Kind;
    if (kind >= kKindWeapon && kind <= kKindShield) return true;
  }
  return false;
}

double SaleValue(const Game& g, const std::vector<int>& slots) {
  double value = 0;
  // The third is taken per piece before the quantity multiplies it, so with whole-number prices
  // the fraction is lost on each piece: three at 100 bring 99.
  for (int slot : slots) value += (Item(g, g.state.InvId[slot]).Price / 3) * g.state.InvQty[slot];
  return value;
}

std::vector<int> SellingList(const Game& g) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kLastUsableSlot; ++slot) {
    if (g.state.InvQty[slot] <= 0) continue;
    int id = g.state.InvId[slot];
    const ItemDef& item = Item(g, id);
    if (item.Price <= 0 || IsStoryItem(id)) continue;
    bool treasure = item.Kind == 0;
    bool outgrown = false;
    if (item.Kind >= kKindWeapon && item.Kind <= kKindShield) {
      // Gear that is worse than what every member who may wear it wears already.
      outgrown = true;
      for (int member = 1; member <= kMembers; ++member) {
        if (!WearsClass(member, item.WearClass)) continue;
        // One member for whom the piece comes within half a point of the worn one is enough to
        // keep it. Against a worn score of 20, a piece of 19.6 stays and one of 19.5 may go, so a
        // spare copy of worn gear is not sold.
        if (GearScore(g, member, item) >
            GearScore(g, member, Item(g, WornItem(g, member, item.Kind))) - 0.5)
          outgrown = false;
      }
    }
    if (treasure || outgrown) slots.push_back(slot);
  }
  return slots;
}

}  // namespace halfstep
