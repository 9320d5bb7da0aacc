/*
 * Checks how strong a spell is and what casting it does to members, MP and screen. SpellEffect
 * takes the caster, a slot counted from 1, the target and the mode; the spell's number and scope
 * decide the effect, who is reached and the battle text. In the field an accepted cast takes its
 * cost from the caster's MP and a refused one takes nothing.
 */
#include "party/spell_effect.h"

#include <gtest/gtest.h>

#include "party_test_game.h"

namespace halfstep {
namespace {

class SpellEffectTest : public testing::Test {
 protected:
  // Spell `id` in slot 0 of every member.
  void Give(int id, const std::string& name, int cost, int scope, int powerMin, int powerMax) {
    SpellDef& s = g().spells[id];
    s.Name.Set(name);
    s.Cost = static_cast<std::int16_t>(cost);
    s.Scope = static_cast<std::int16_t>(scope);
    s.PowerMin = static_cast<std::int16_t>(powerMin);
    s.PowerMax = static_cast<std::int16_t>(powerMax);
    // Index 0 here is slot 1 in the calls below; filling it for the three members lets any of them
    // cast.
    for (int m = 1; m <= 3; ++m) g().party[m].SpellId[0] = static_cast<std::int16_t>(id);
  }
  Game& g() { return t_.game; }
  PartyTestGame t_;
};

TEST(SpellAmountTest, PowerMinIsWeighedByMagicPowerAndLevel) {
  PartyTestGame t;
  t.game.spells[2].PowerMin = 10;
  t.game.spells[2].PowerMax = 10;  // no random part
  t.game.party[1].SpellId[0] = 2;
  t.game.party[1].Mpow = 5;
  // The expected values fit PowerMin x (100 + Mpow + Level) / (100 - Level): 106 / 99 at level 1
  // and 204 / 1 at level 99, the last level before the divisor would reach 0.
  EXPECT_NEAR(SpellAmount(t.game, 1, 1), 10.0 * 106 / 99, 1e-9);
  t.game.party[1].Level = 99;
  EXPECT_NEAR(SpellAmount(t.game, 1, 1), 10.0 * 204, 1e-9);  // divisor 1
}

TEST_F(SpellEffectTest, AFieldHealChargesItsCostEvenWhenItTakesTheLastPoint) {
  // The cost equals Aldo's 10 MP, the edge at which the cast must still go through.
  Give(1, "Mend", 10, 1, 20, 20);
  SpellEffect(g(), 1, 1, 2, UseMode::Field);
  EXPECT_EQ(g().party[2].HP, 50 + 20);  // 20 x 101 / 99 = 20.4, rounded
  EXPECT_EQ(g().party[1].MP, 0);
  EXPECT_EQ(t_.Row(15).substr(3, 10), "Brena     ");  // the party column is printed afresh
}

TEST_F(SpellEffectTest, RefusalsCostNothingInTheField) {
  Give(2, "Mend", 5, 1, 20, 20);
  g().party[3].HP = 0;
  SpellEffect(g(), 1, 1, 3, UseMode::Field);
  EXPECT_EQ(t_.Row(9).substr(10, 18), "Cant heal the dead");
  EXPECT_EQ(g().party[1].MP, 10);

  Give(6, "Raise", 5, 1, 20, 20);
  SpellEffect(g(), 1, 1, 2, UseMode::Field);
  EXPECT_EQ(t_.Row(9).substr(10, 12), "I'm not dead");
  EXPECT_EQ(g().party[2].HP, 50);
}

TEST_F(SpellEffectTest, ARevivePassesAMemberBelowZeroHP) {
  Give(6, "Raise", 5, 1, 30, 30);
  g().party[2].HP = -5;  // only a hand-made state holds this
  SpellEffect(g(), 1, 1, 2, UseMode::Field);
  EXPECT_EQ(t_.Row(9).substr(10, 12), std::string(12, ' '));
  EXPECT_EQ(g().party[2].HP, -5 + 31);  // 30 x 101 / 99 = 30.6
  EXPECT_EQ(g().party[1].MP, 5);
}

TEST_F(SpellEffectTest, APartyWideHealSkipsTheFallenAndNamesEveryone) {
  Give(4, "Calm", 5, 0, 10, 10);
  g().party[2].HP = 0;
  // The target argument is Aldo, yet scope 0 reaches Corwin too. 10 x 101 / 99 = 10.2 adds 10 to
  // each of them.
  SpellEffect(g(), 1, 1, 1, UseMode::Battle);
  EXPECT_EQ(g().party[1].HP, 60);
  EXPECT_EQ(g().party[2].HP, 0);
  EXPECT_EQ(g().party[3].HP, 60);
  EXPECT_EQ(g().party[1].MP, 10);  // battle charges before it calls
  EXPECT_EQ(t_.Row(17).substr(8, 14), "Aldo cast Calm");
  EXPECT_EQ(t_.Row(18).substr(8, 24), "on everyone and everyone");
  EXPECT_EQ(t_.Row(19).substr(8, 17), "recovers slightly");
}

TEST_F(SpellEffectTest, ABattleReviveRaisesTheFallenAndTheStrengthSpellTriples) {
  Give(7, "Raise", 5, 1, 30, 30);
  g().party[2].HP = 0;
  SpellEffect(g(), 3, 1, 2, UseMode::Battle);
  EXPECT_EQ(g().party[2].HP, 31);
  EXPECT_EQ(t_.Row(19).substr(8, 17), "Brena awakes and ");
  EXPECT_EQ(t_.Row(20).substr(8, 16), "regains  31  lif");

  Give(19, "Might", 5, 1, 0, 0);
  SpellEffect(g(), 3, 1, 1, UseMode::Battle);
  EXPECT_EQ(g().party[1].PowerFactor, 3);
  EXPECT_EQ(t_.Row(19).substr(8, 18), "Aldo gets stronger");
}

// Every amount here is 20 x 101 / 99 = 20.4, rounded to 20; Brena is the target.
TEST_F(SpellEffectTest, BattleLinesFollowTheSpellNumberAndScope) {
  struct Case {
    int spell, scope, brenaHP;
    const char* row18;
    const char* row19;
    int brenaAfter, corwinAfter;
  };
  // Number and scope act together: spell 5 with scope 0 reports for everyone, while with scope 1
  // it heals Brena alone to 70 and prints no outcome.
  const Case cases[] = {
      {2, 1, 50, "on Brena", "Brena regains 20 life", 70, 50},
      {5, 0, 50, "on everyone and everyone", "recovers greatly", 70, 70},
      {6, 1, 50, "on Brena", "but Brena is still alive", 50, 50},
      {3, 1, 0, "on Brena", "but Brena is dead", 0, 50},
      {5, 1, 50, "on Brena", "", 70, 50},  // past the single heals: no outcome line
      // A revive for everyone reaches only the living, so it cannot raise its target.
      {7, 2, 0, "on everyone", "Brena awakes and", 0, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    // A new party undoes the last case's healing and the cleared screen removes its text, so no
    // case depends on the one before.
    PartyTestGame fresh;
    t_.game.party = fresh.game.party;
    g().display.ClearScreen();
    Give(c.spell, "Cure", 5, c.scope, 20, 20);
    g().party[2].HP = static_cast<std::int16_t>(c.brenaHP);
    SpellEffect(g(), 1, 1, 2, UseMode::Battle);
    std::string row18 = c.row18, row19 = c.row19;
    // Padding to 32 covers the row from index 8 to its end at 40, so leftover characters after the
    // text fail too.
    EXPECT_EQ(t_.Row(18).substr(8), row18 + std::string(32 - row18.size(), ' '));
    EXPECT_EQ(t_.Row(19).substr(8), row19 + std::string(32 - row19.size(), ' '));
    EXPECT_EQ(g().party[2].HP, c.brenaAfter);
    EXPECT_EQ(g().party[3].HP, c.corwinAfter);
  }
}

}  // namespace
}  // namespace halfstep
