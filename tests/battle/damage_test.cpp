#include "battle/damage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "party/party_test_game.h"

namespace halfstep {
namespace {

constexpr int kMonster1 = 4;  // combatant number of slot 1

// A party test game with one living monster in slot 1 (it survives every hit here, so its
// picture is never erased and no file is read).
struct DamageGame : PartyTestGame {
  explicit DamageGame(const std::string& keys = "") : PartyTestGame(keys) {
    MonsterRecord& m = Monster();
    m = PlainMonster("Ogre", 30000);
    game.MonsterCount = 1;
    for (int k = 1; k <= 3; ++k) game.party[k].HP = 100;
  }
  MonsterRecord& Monster() { return game.MonsterSlots[1]; }
  std::string From(int r, int c) const { return Row(r).substr(c - 1); }
};

TEST(PhysicalDamage, ABlowRunsFromOffMinToOneBelowOffMax) {
  DamageGame t;
  PartyMember& aldo = t.game.party[1];
  aldo.OffMin = 10;
  aldo.OffMax = 20;
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[PhysicalDamage(t.game, 1, 1)];
  EXPECT_EQ(seen.begin()->first, 10);
  EXPECT_EQ(seen.rbegin()->first, 19);
  EXPECT_EQ(seen.size(), 10u);
  aldo.OffMax = 10;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PhysicalDamage(t.game, 1, 1), 10);
}

TEST(PhysicalDamage, TheMonstersDefenceIsWeighedByItsAgilityAndLevelAndMadeWholeDownwards) {
  struct Case {
    int def, agi, level, powerFactor, damage;
  };
  // A blow of 20 throughout.
  for (Case c : {Case{5, 0, 0, 1, 15},        // B = 5
                 Case{5, 10, 10, 1, 14},      // B = INT(5 x 120 / 90) = INT(6.67) = 6
                 Case{5, 10, 10, 3, 54},      // 3 x 20 - 6: the monster's B is never multiplied
                 Case{30, 0, 0, 1, 0},        // never below 0
                 Case{0, 0, 0, 9999, 32767},  // never above 32767
                 Case{5, 0, 100, 1, 0}}) {    // a level the data never hold: no fault

    DamageGame t;
    PartyMember& aldo = t.game.party[1];
    aldo.OffMin = aldo.OffMax = 20;
    aldo.PowerFactor = static_cast<std::int16_t>(c.powerFactor);
    t.Monster().Def = static_cast<std::int16_t>(c.def);
    t.Monster().Agi = static_cast<std::int16_t>(c.agi);
    t.Monster().Level = static_cast<std::int16_t>(c.level);
    EXPECT_EQ(PhysicalDamage(t.game, 1, 1), c.damage)
        << "Def " << c.def << " Agi " << c.agi << " Level " << c.level << " x" << c.powerFactor;
  }
}

TEST(ScaledDamage, AttackAndDefenceAreWeighedAndMadeWholeToTheNearest) {
  struct Case {
    int low, high, bonus, level, defence, defenceBonus, defenceLevel, attacker, defender, damage;
  };
  const std::vector<Case> cases{
      {7, 7, 5, 2, 0, 0, 0, 1, kMonster1, 8},  // 7 x 107 / 98 = 7.64
      {7, 7, 5, 2, 0, 0, 0, kMonster1, 1, 8},
      {10, 10, 0, 0, 5, 10, 10, kMonster1, 1, 3},  // B = 5 x 120 / 90 = 6.67, made 7
      {10, 10, 0, 0, 5, 10, 10, 1, kMonster1, 3},
      {1, 1, 0, 0, 100, 0, 0, kMonster1, 1, 0},                 // never below 0
      {30000, 30000, 30000, 98, 0, 0, 0, kMonster1, 1, 32767},  // never above 32767
      {10, 10, 0, 100, 0, 0, 0, kMonster1, 1, 32767},           // levels the data never hold
      {10, 10, 0, 0, 5, 0, 100, kMonster1, 1, 0},
  };
  DamageGame t;
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledDamage(t.game, c.low, c.high, c.bonus, c.level, c.defence, c.defenceBonus,
                           c.defenceLevel, c.attacker, c.defender),
              c.damage)
        << c.low << " bonus " << c.bonus << " level " << c.level << " against " << c.defence;
  }
}

TEST(ScaledDamage, AMembersPowerFactorMultipliesItsAttackAndItsDefenceOnly) {
  DamageGame t;
  t.game.party[1].PowerFactor = 3;
  // Attack 10 x 3 against a monster's defence of 4: the monster keeps its own B.
  EXPECT_EQ(ScaledDamage(t.game, 10, 10, 0, 0, 4, 0, 0, 1, kMonster1), 26);
  // A monster's attack of 20 against the member's defence of 4 x 3.
  EXPECT_EQ(ScaledDamage(t.game, 20, 20, 0, 0, 4, 0, 0, kMonster1, 1), 8);
  EXPECT_EQ(ScaledDamage(t.game, 20, 20, 0, 0, 4, 0, 0, kMonster1, 2), 16);
}

TEST(ScaledDamage, TheEndsOfTheRangeComeHalfAsOftenAsTheValuesBetween) {
  DamageGame t;
  std::map<int, int> seen;
  for (int i = 0; i < 6000; ++i) ++seen[ScaledDamage(t.game, 0, 2, 0, 0, 0, 0, 0, 1, kMonster1)];
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 1500, 150);
  EXPECT_NEAR(seen[1], 3000, 150);
  EXPECT_NEAR(seen[2], 1500, 150);
}

TEST(FightMonster, TheSpecialWeaponsTurnTheBlowIntoHealthExperienceOrGold) {
  struct Case {
    int weapon, level, hp, exp;
    float gold;
    int hpAfter, expAfter;
    float goldAfter;
  };
  // Blows of 10 against a monster with 3 hit points left.
  const std::vector<Case> cases{
      {32, 1, 50, 0, 0, 60, 0, 0},   // heals the whole blow
      {32, 1, 95, 0, 0, 100, 0, 0},  // up to MaxHP
      {31, 98, 50, 7, 0, 50, 17, 0},
      {31, 99, 50, 7, 0, 50, 7, 0},  // nothing at level 99
      {30, 1, 50, 0, 9999995.0f, 50, 0, 9999999.0f},
      {14, 1, 50, 0, 5, 50, 0, 5},  // any other weapon: nothing
  };
  for (const Case& c : cases) {
    DamageGame t;
    t.Monster().HP = 300;
    PartyMember& aldo = t.game.party[1];
    aldo.OffMin = aldo.OffMax = 10;
    aldo.Weapon = static_cast<std::int16_t>(c.weapon);
    aldo.Level = static_cast<std::int16_t>(c.level);
    aldo.HP = static_cast<std::int16_t>(c.hp);
    aldo.EXP = c.exp;
    t.game.state.Gold = c.gold;
    FightMonster(t.game, 1, 1);
    EXPECT_EQ(aldo.HP, c.hpAfter) << "weapon " << c.weapon;
    EXPECT_EQ(aldo.EXP, c.expAfter) << "weapon " << c.weapon;
    EXPECT_EQ(t.game.state.Gold, c.goldAfter) << "weapon " << c.weapon;
    EXPECT_EQ(t.Monster().HP, 290);
  }
}

TEST(CastAtAllMonsters, EachLivingSlotTakesItsOwnHitOnItsOwnRowWeighedByMagicPower) {
  DamageGame t;
  constexpr int kQuake = 3;
  t.game.spells[kQuake].Name.Set("Quake");
  t.game.spells[kQuake].PowerMin = t.game.spells[kQuake].PowerMax = 10;
  t.game.MonsterCount = 3;
  t.game.MonsterSlots[2] = PlainMonster("Imp", 0);  // fallen: skipped, its row stays empty
  MonsterRecord& bat = t.game.MonsterSlots[3] = PlainMonster("Bat", 30000);
  bat.Def = 4;
  bat.Mpow = 50;  // B = 4 x 150 / 100 = 6; its agility does not count
  bat.Agi = 100;
  // Aldo at level 1 with no magic power: A = 10 x 101 / 99 = 10.2, made 10.
  CastAtAllMonsters(t.game, 1, kQuake);
  EXPECT_EQ(t.From(17, 9).substr(0, 22), "Aldo casts Quake      ");
  EXPECT_EQ(t.From(18, 9).substr(0, 20), "Ogre takes 10 damage");
  EXPECT_EQ(t.From(19, 9).substr(0, 20), std::string(20, ' '));
  EXPECT_EQ(t.From(20, 9).substr(0, 19), "Bat takes 4 damage ");
  EXPECT_EQ(t.Monster().HP, 29990);
  EXPECT_EQ(t.game.MonsterSlots[2].HP, 0);
  EXPECT_EQ(bat.HP, 29996);
}

TEST(MonsterTurn, TheTurnRollChoosesTheAttack) {
  // The roll of the first draw, made 50 by the seed.
  const double seed = SeedWhere([](Chance& c) { return c.Whole(1, 100) == 50; });
  struct Case {
    int chance1, chance2;
    const char* line;
  };
  const std::vector<Case> cases{
      {101, 0, "Ogre does Sting       "},  // 101 always wins
      {51, 0, "Ogre does Sting       "},
      {50, 0, "Ogre attacks "},  // a roll equal to the chance: the plain attack
      {1, 0, "Ogre attacks "},   // 1 never wins
      {49, 51, "Ogre does Quake       "},
      {49, 50, "Ogre attacks "},
      {50, 90, "Ogre attacks "},  // the second needs a roll above the first chance
  };
  for (const Case& c : cases) {
    DamageGame t("a");
    t.game.chance.SeedRandom(seed);
    MonsterRecord& m = t.Monster();
    m.Skill1Name.Set("Sting");
    m.Skill2Name.Set("Quake");
    m.Skill1Chance = static_cast<std::int16_t>(c.chance1);
    m.Skill2Chance = static_cast<std::int16_t>(c.chance2);
    m.Skill1Single = m.Skill2Single = 1;
    MonsterTurn(t.game, 1);
    EXPECT_EQ(t.From(17, 9),
              std::string(c.line) + std::string(32 - std::string(c.line).size(), ' '))
        << c.chance1 << " / " << c.chance2;
    EXPECT_EQ(t.host.KeysLeft(), 0u);  // the turn ends on a key
  }
}

TEST(MonsterTurn, AnAttackOnAllHitsEachStandingMemberOnItsOwnRow) {
  DamageGame t("a");
  MonsterRecord& m = t.Monster();
  m.Skill1Name.Set("Quake");
  m.Skill1Chance = 101;
  m.Skill1Min = m.Skill1Max = 30;
  t.game.party[1].HP = 20;   // falls to 0, not below
  t.game.party[2].HP = 0;    // skipped
  t.game.party[3].Def = 10;  // B = 10 x 101 / 99 = 10.2, made 10
  MonsterTurn(t.game, 1);
  EXPECT_EQ(t.From(17, 9).substr(0, 22), "Ogre does Quake       ");
  EXPECT_EQ(t.From(18, 9).substr(0, 22), "Aldo takes  30  damage");
  EXPECT_EQ(t.From(19, 9).substr(0, 22), std::string(22, ' '));
  EXPECT_EQ(t.From(20, 9).substr(0, 24), "Corwin takes  20  damage");
  EXPECT_EQ(t.game.party[1].HP, 0);
  EXPECT_EQ(t.game.party[3].HP, 80);
}

TEST(MonsterTurn, AOneTargetAttackHitsOnlyAStandingMember) {
  for (int standing = 1; standing <= 3; ++standing) {
    DamageGame t("a");
    MonsterRecord& m = t.Monster();
    m.AttackMin = m.AttackMax = 7;
    for (int k = 1; k <= 3; ++k) t.game.party[k].HP = k == standing ? 50 : 0;
    MonsterTurn(t.game, 1);
    EXPECT_EQ(t.game.party[standing].HP, 43);
    std::string takes = t.game.party[standing].Name.Trimmed() + " takes ";
    EXPECT_EQ(t.From(18, 9).substr(0, takes.size()), takes);
  }
}

TEST(MonsterTurn, MagicalAttacksWeighMagicPowerOnBothSidesAndPhysicalOnesStrengthAndAgility) {
  struct Case {
    int str, mpow, memberAgi, memberMpow, magical, damage;
  };
  // A skill of 10 from a level 0 monster against a level 1 member with Def 10.
  const std::vector<Case> cases{
      {0, 50, 100, 0, 1, 5},    // 10 x 150 / 100 = 15 against 10 x 101 / 99 = 10
      {0, 50, 100, 0, 0, 0},    // 10 against 10 x 201 / 99 = 20
      {100, 0, 0, 100, 0, 10},  // 20 against 10
      {100, 0, 0, 100, 1, 0},   // 10 against 20
  };
  for (const Case& c : cases) {
    DamageGame t("a");
    MonsterRecord& m = t.Monster();
    m.Str = static_cast<std::int16_t>(c.str);
    m.Mpow = static_cast<std::int16_t>(c.mpow);
    m.Skill1Chance = 101;
    m.Skill1Min = m.Skill1Max = 10;
    m.Skill1Magic = static_cast<std::int16_t>(c.magical);
    PartyMember& aldo = t.game.party[1];
    aldo.Def = 10;
    aldo.Agi = static_cast<std::int16_t>(c.memberAgi);
    aldo.Mpow = static_cast<std::int16_t>(c.memberMpow);
    MonsterTurn(t.game, 1);
    EXPECT_EQ(aldo.HP, 100 - c.damage)
        << "Str " << c.str << " Mpow " << c.mpow << " magical " << c.magical;
  }
}

TEST(MonsterTurn, ADeadMonsterOrAPartyWithNoOneStandingDoesNothing) {
  DamageGame t;
  t.Monster().AttackMin = t.Monster().AttackMax = 9;
  t.Monster().HP = 0;
  MonsterTurn(t.game, 1);  // no message and no key wait
  EXPECT_EQ(t.From(17, 9).substr(0, 4), "    ");
  t.Monster().HP = 10;
  for (int k = 1; k <= 3; ++k) t.game.party[k].HP = 0;
  MonsterTurn(t.game, 1);  // nobody to pick: it must not search for ever
  EXPECT_EQ(t.From(17, 9).substr(0, 4), "    ");
}

}  // namespace
}  // namespace halfstep
