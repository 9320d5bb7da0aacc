#include <gtest/gtest.h>

#include "app/autoplay/battle_policy.h"
#include "app/autoplay/party_policy.h"
#include "party/party_test_game.h"

namespace halfstep {
namespace {

constexpr int kSword = 20, kStaff = 21, kAxe = 22, kHerb = 1, kFeather = 8;
constexpr int kMend = 1, kAwaken = 6, kSpark = 8;

// Three weapons: a sword anyone but Keili wears, a staff only Keili wears, an axe only Nikita.
struct PolicyGame : PartyTestGame {
  PolicyGame() {
    SetItem(kSword, "Sword", kKindWeapon, 6, 10);
    game.items[kSword].WearClass = 2;
    game.items[kSword].Price = 40;
    SetItem(kStaff, "Staff", kKindWeapon, 4, 6);
    game.items[kStaff].WearClass = 3;
    game.items[kStaff].Price = 30;
    SetItem(kAxe, "Axe", kKindWeapon, 12, 16);
    game.items[kAxe].WearClass = 4;
    game.items[kAxe].Price = 90;
    SetItem(kHerb, "Herb", kKindUsable, 20, 30);
    game.items[kHerb].Price = 10;
    SetItem(kFeather, "Feather", kKindUsable, 30, 40);
    game.items[kFeather].Price = 50;
    for (int m = 1; m <= 3; ++m) game.party[m].HP = game.party[m].MaxHP;
  }
  void Knows(int member, int slot, int spell) {
    game.party[member].SpellId[slot] = static_cast<std::int16_t>(spell);
    game.party[member].LearnLevel[slot] = 1;
    for (int k = slot + 1; k < kSpellSlots; ++k) game.party[member].LearnLevel[k] = 60;
  }
  void SetSpell(int id, const std::string& name, int cost, int side, int low, int high, int scope) {
    SpellDef& s = game.spells[id];
    s.Name.Set(name);
    s.Cost = static_cast<std::int16_t>(cost);
    s.TargetSide = static_cast<std::int16_t>(side);
    s.PowerMin = static_cast<std::int16_t>(low);
    s.PowerMax = static_cast<std::int16_t>(high);
    s.Scope = static_cast<std::int16_t>(scope);
  }
};

TEST(PartyPolicy, GearGoesOnlyToAMemberWhoMayWearItAndOnlyWhenBetter) {
  struct Case {
    int held;
    int worn1;  // Memnoch's weapon
    int wantMember;
  };
  const Case cases[] = {
      {kStaff, 0, 3},       // only Keili wears the staff
      {kAxe, 0, 2},         // only Nikita the axe
      {kSword, 0, 1},       // Memnoch takes the sword, though Nikita could too
      {kSword, kSword, 2},  // with one sword worn, the next goes to Nikita
  };
  for (const Case& c : cases) {
    PolicyGame t;
    t.game.party[1].Weapon = static_cast<std::int16_t>(c.worn1);
    t.Hold(1, c.held, 1);
    auto change = WantedEquipment(t.game);
    ASSERT_TRUE(change) << c.held;
    EXPECT_EQ(change->member, c.wantMember) << c.held;
    EXPECT_EQ(change->item, c.held);
    EXPECT_EQ(change->kind, kKindWeapon);
  }
  PolicyGame worn;
  worn.game.party[2].Weapon = kAxe;
  worn.game.party[1].Weapon = kSword;
  worn.Hold(1, kSword, 1);
  worn.game.party[3].Weapon = kStaff;
  EXPECT_FALSE(WantedEquipment(worn.game)) << "Nikita's axe beats the spare sword";
}

TEST(PartyPolicy, TheFallenAreRaisedBeforeTheHurtAreHealed) {
  PolicyGame t;
  t.SetSpell(kMend, "Mend", 3, 0, 16, 26, 1);
  t.SetSpell(kAwaken, "Awaken", 14, 0, 25, 40, 1);
  t.Knows(2, 0, kMend);
  t.game.party[1].HP = 30;
  t.game.party[3].HP = 0;
  t.game.party[2].MP = 40;

  auto care = WantedCare(t.game, 0.6, true);
  EXPECT_FALSE(care && care->target == 3) << "nobody can raise Keili without a reviver";
  ASSERT_TRUE(care);
  EXPECT_TRUE(care->spell);
  EXPECT_EQ(care->target, 1);

  t.Hold(4, kFeather, 1);
  care = WantedCare(t.game, 0.6, true);
  ASSERT_TRUE(care);
  EXPECT_FALSE(care->spell);
  EXPECT_EQ(care->slot, 4);
  EXPECT_EQ(care->target, 3);

  t.Knows(2, 1, kAwaken);
  care = WantedCare(t.game, 0.6, true);
  ASSERT_TRUE(care);
  EXPECT_TRUE(care->spell);
  EXPECT_EQ(care->member, 2);
  EXPECT_EQ(care->slot, 1);
  EXPECT_EQ(care->target, 3);

  // A caster without the magic for the spell does not offer it.
  t.game.party[2].MP = 2;
  care = WantedCare(t.game, 0.6, false);
  EXPECT_FALSE(care);
}

TEST(PartyPolicy, ShoppingKeepsTheReserveAndBuysWhatIsWorn) {
  StoreStock stock;
  stock.Items = {kSword, kStaff, kAxe, kHerb, 0, 0, 0};
  stock.StockCount = 4;
  struct Case {
    float gold;
    double reserve;
    std::vector<int> gear;  // the gear bought, in order
  };
  const Case cases[] = {
      {60, 0, {kSword}},  // the best gain the gold reaches first
      {200, 0, {kAxe, kSword, kStaff}},
      {100, 70, {kStaff}},  // only 30 to spend
      {20, 0, {}},
  };
  for (const Case& c : cases) {
    PolicyGame t;
    t.game.state.Gold = c.gold;
    auto list = ShoppingList(t.game, stock, c.reserve);
    std::vector<int> gear;
    double spent = 0;
    for (const Purchase& p : list) {
      spent += static_cast<double>(p.count) * t.game.items[p.item].Price;
      if (p.item != kHerb) gear.push_back(p.item);
    }
    EXPECT_EQ(gear, c.gear) << c.gold;
    EXPECT_LE(spent, c.gold - c.reserve) << c.gold;
  }
}

// A monster whose blow takes about 36 from a member with no armour at level 1.
MonsterRecord Monster(int hp, int def = 0, int attack = 35) {
  MonsterRecord m;
  m.Name.Set("Rat");
  m.HP = m.MaxHP = static_cast<std::int16_t>(hp);
  m.Def = static_cast<std::int16_t>(def);
  m.Level = 1;
  m.AttackMin = static_cast<std::int16_t>(attack - 5);
  m.AttackMax = static_cast<std::int16_t>(attack + 5);
  return m;
}

TEST(BattlePolicy, EachTurnHealsRunsOrStrikesAsTheBattleStands) {
  PolicyGame t;
  t.SetSpell(kMend, "Mend", 3, 0, 16, 26, 1);
  t.Knows(2, 0, kMend);
  t.game.party[2].MP = 10;
  for (int m = 1; m <= 3; ++m) {
    t.game.party[m].OffMin = 10;
    t.game.party[m].OffMax = 14;
  }
  std::array<MonsterRecord, 4> slots{MonsterRecord{}, Monster(90), Monster(5), MonsterRecord{}};
  BattleMonsters monsters{slots, 2, false};

  // The blow goes to the monster it fells.
  BattleChoice strike = ChooseBattleAction(t.game, 1, monsters, false);
  EXPECT_EQ(strike.command, BattleChoice::Fight);
  EXPECT_EQ(strike.target, 2);

  // Retreating, the party runs, unless the monster bars the way.
  EXPECT_EQ(ChooseBattleAction(t.game, 1, monsters, true).command, BattleChoice::Run);
  monsters.noEscape = true;
  EXPECT_EQ(ChooseBattleAction(t.game, 1, monsters, true).command, BattleChoice::Fight);

  // A member one blow could fell is healed by whoever has the spell, in that member's turn.
  t.game.party[3].HP = 30;
  BattleChoice heal = ChooseBattleAction(t.game, 2, monsters, false);
  EXPECT_EQ(heal.command, BattleChoice::Magic);
  EXPECT_EQ(heal.slot, 0);
  EXPECT_EQ(heal.target, 3);
  EXPECT_EQ(ChooseBattleAction(t.game, 1, monsters, false).command, BattleChoice::Fight);

  // Against blows of about 100 a heal of about 20 changes nothing: strike instead.
  slots[1] = Monster(90, 0, 100);
  t.game.party[3].HP = 60;
  EXPECT_EQ(ChooseBattleAction(t.game, 2, monsters, false).command, BattleChoice::Fight);
}

TEST(BattlePolicy, ASpellIsCastWhenItOutdoesABlow) {
  PolicyGame t;
  t.SetSpell(kSpark, "Spark", 2, 1, 40, 50, 1);
  t.Knows(3, 0, kSpark);
  t.game.party[3].MP = 10;
  t.game.party[3].OffMin = t.game.party[3].OffMax = 2;
  std::array<MonsterRecord, 4> slots{MonsterRecord{}, Monster(60, 3), MonsterRecord{},
                                     MonsterRecord{}};
  BattleMonsters monsters{slots, 1, false};
  BattleChoice choice = ChooseBattleAction(t.game, 3, monsters, false);
  EXPECT_EQ(choice.command, BattleChoice::Magic);
  EXPECT_EQ(choice.target, 1);
  // Her blow cannot pierce the monster's guard; the spell does.
  EXPECT_GT(ExpectedSpellDamage(t.game, t.game.party[3], kSpark, slots[1]),
            ExpectedFightDamage(t.game.party[3], slots[1]));
}

}  // namespace
}  // namespace halfstep
