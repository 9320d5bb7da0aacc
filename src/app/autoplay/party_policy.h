// What a careful player does with the party between battles: wear the best it carries, heal
// with spells and items, and buy better gear, all judged from the game's state.
#pragma once

#include <optional>
#include <vector>

#include "data/store_records.h"

namespace halfstep {

class Game;
struct ItemDef;

inline constexpr int kMembers = 3;

// The worn item of a kind (2 weapon .. 5 shield).
int WornItem(const Game& g, int member, int kind);
// Whether the member may wear items of the wear class (the game's wearing rule).
bool WearsClass(int member, int wearClass);
// An item's worth to a member in its place: a weapon by the attack it gives, the rest by
// defence (and any attack they add).
double GearScore(const Game& g, int member, const ItemDef& item);

struct EquipChange {
  int member = 0;
  int kind = 0;
  int item = 0;
};
// The most useful exchange with what the inventory holds, if any is better than what is worn.
std::optional<EquipChange> WantedEquipment(const Game& g);

// A spell slot a member knows and can pay for now.
struct KnownSpell {
  int slot = 0;  // 0..10; the menus' choice is slot + 1
  int spell = 0;
};
// The field's magic screen reaches slots 0 to KnownSpellCount; the battle's spell menu fewer.
std::vector<KnownSpell> CastableSpells(const Game& g, int member, bool battle = false);
// The last slot the battle's spell menu reaches: its rows show slots 0..3 of which the last
// known one is the lowest row, and it scrolls on by KnownSpellCount - 3.
int LastBattleSpellSlot(const Game& g, int member);
// The expected heal of a party-side spell cast by the member.
double ExpectedHeal(const Game& g, int member, int spell);
bool IsRevive(int spell);
bool HealsParty(const Game& g, int spell);  // a party-side spell that restores hit points

// A cast or an item use, by caster (or user) and target.
struct Care {
  bool spell = true;
  int member = 0;  // the caster, or for an item the member whose turn it is (battle)
  int slot = 0;    // spell slot, or inventory slot
  int target = 0;
};
// What heals best now: reviving the fallen, then the member (or members) furthest below
// `below` of their hit points. Spells first; items when `items` and no spell helps.
std::optional<Care> WantedCare(const Game& g, double below, bool items,
                               std::optional<int> caster = std::nullopt, bool battle = false);

// Healing items in the inventory: slots holding items 1 to 3 and 7, and 8 for the fallen.
int HealingItemCount(const Game& g);
// The party's hit points as a share of the whole.
double PartyHealth(const Game& g);
bool AnyoneDown(const Game& g);

struct Purchase {
  int item = 0;
  int count = 0;
};
// What to buy in a store with the gold there is, keeping `reserve` for the inns: gear that
// a member would wear at once, the best first, then a few healing items.
// `extra`: gold the party will have after selling.
std::vector<Purchase> ShoppingList(const Game& g, const StoreStock& stock, double reserve,
                                   double extra = 0);
// Gear among the purchases (not only healing items).
bool BuysGear(const Game& g, const std::vector<Purchase>& list);
// What selling the list brings.
double SaleValue(const Game& g, const std::vector<int>& slots);
// What to sell: treasures and gear nobody wears any more (never the story's items).
std::vector<int> SellingList(const Game& g);

}  // namespace halfstep
