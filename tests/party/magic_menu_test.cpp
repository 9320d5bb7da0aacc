#include "party/magic_menu.h"

#include <gtest/gtest.h>

#include "party/spell_effect.h"
#include "party_screens.h"

namespace halfstep {
namespace {

constexpr int kMend = 1, kHealAll = 4, kFlame = 9;

class MagicMenuTest : public testing::Test {
 protected:
  Game& Start(const std::string& keys) {
    Game& g = t_.Start(keys);
    Give(kMend, "Mend", 3, 1, 20, 20);
    Give(kHealAll, "Heal All", 5, 0, 10, 10);
    Give(kFlame, "Flame", 2, 1, 30, 30);
    g.spells[kFlame].TargetSide = 1;
    g.spells[0].Name.Set("Nothing");
    PartyMember& m = g.party[1];
    m.SpellId = {kMend, 0, kFlame, kStrengthSpell, kHealAll};
    m.LearnLevel = {0, 1, 1, 1, 1, 5, 5, 5, 5, 5, 52};
    return g;
  }
  void Give(int id, const std::string& name, int cost, int scope, int powerMin, int powerMax) {
    SpellDef& s = t_.game().spells[id];
    s.Name.Set(name);
    s.Cost = static_cast<std::int16_t>(cost);
    s.Scope = static_cast<std::int16_t>(scope);
    s.PowerMin = static_cast<std::int16_t>(powerMin);
    s.PowerMax = static_cast<std::int16_t>(powerMax);
  }
  PartyScreens t_;
};

TEST_F(MagicMenuTest, TheScreenShowsTheCasterAndTheKnownSpellsWithTheirCosts) {
  Game& g = Start("a");
  g.spells[kStrengthSpell].Name.Set("Might");
  EXPECT_FALSE(t_.Run(MagicMenu));
  EXPECT_EQ(t_.At(5, 12, 16), "NAME: Aldo      ");
  EXPECT_EQ(t_.At(6, 12, 15), "HP:   50 / 100 ");
  EXPECT_EQ(t_.At(7, 12, 14), "MP:   10 / 40 ");
  EXPECT_EQ(t_.At(10, 20, 18), "Spell         Cost");
  EXPECT_EQ(t_.Colour(6, 12), 113);
  EXPECT_EQ(t_.Colour(6, 18), 123);
  EXPECT_EQ(t_.Colour(10, 20), 113);
  EXPECT_EQ(t_.At(11, 20, 18), "* Mend          3 ");
  EXPECT_EQ(t_.At(12, 22, 15), "Nothing        ");  // spell 0: its name and no cost
  EXPECT_EQ(t_.At(13, 22, 16), "Flame         2 ");
  EXPECT_EQ(t_.At(16, 22, 11), "           ");  // slot 5 is not learned yet
  EXPECT_EQ(t_.Colour(11, 22), 123);
  EXPECT_EQ(t_.Colour(11, 20), 143);
  EXPECT_EQ(g.display.GetPixel(6, 6), 25);  // ring 1 of the ten-ring frame
  EXPECT_EQ(g.display.GetPixel(35, 35), kPortraitColour);
}

TEST_F(MagicMenuTest, AFallenMemberCannotOpenTheScreen) {
  Game& g = Start("a");
  g.party[1].HP = 0;
  EXPECT_TRUE(t_.Run(MagicMenu));
  EXPECT_EQ(t_.Row(5).find("NAME"), std::string::npos);
}

TEST_F(MagicMenuTest, SpellsTheFieldCannotCastAreRefusedAndCostNothing) {
  struct Case {
    const char* keys;
    int mp;
    const char* message;
  };
  const Case cases[] = {
      {"a down*2 a", 10, "Can't use that here"},  // attacks monsters
      {"a down*3 a", 10, "Can't use that here"},  // the battle's strength spell
      {"a a", 2, "Not enough mana"},              // Mend costs 3
  };
  for (const Case& c : cases) {
    Game& g = Start(c.keys);
    g.party[1].MP = static_cast<std::int16_t>(c.mp);
    auto before = g.party;
    EXPECT_FALSE(t_.Run(MagicMenu)) << c.keys;  // back on the spell list
    EXPECT_EQ(t_.At(9, 11, std::string(c.message).size()), c.message) << c.keys;
    EXPECT_EQ(g.party, before) << c.keys;
    EXPECT_EQ(t_.At(11, 3, 5), "     ") << c.keys;  // no target picker
  }
}

TEST_F(MagicMenuTest, TheCastLoopEndsWhenMPNoLongerCoversAnotherCast) {
  struct Case {
    const char* keys;  // the last S always lands on the spell list
    int mp;
    int mpAfter, hp1, hp2;
  };
  const Case cases[] = {
      {"a a a s", 3, 0, 70, 50},         // MP exactly the cost: one cast
      {"a a a down a s", 6, 0, 70, 70},  // two casts, then nothing is left
      {"a a a s s", 7, 4, 70, 50},       // S on the picker ends the casts early
  };
  for (const Case& c : cases) {
    Game& g = Start(c.keys);
    g.party[1].MP = static_cast<std::int16_t>(c.mp);
    EXPECT_TRUE(t_.Run(MagicMenu)) << c.keys;
    EXPECT_EQ(t_.KeysLeft(), 0u) << c.keys;
    EXPECT_EQ(g.party[1].MP, c.mpAfter) << c.keys;
    EXPECT_EQ(g.party[1].HP, c.hp1) << c.keys;  // 20 x 101 / 99 rounds to 20
    EXPECT_EQ(g.party[2].HP, c.hp2) << c.keys;
  }
}

TEST_F(MagicMenuTest, APartyWideHealStillAsksForATargetAndHealsTheLivingOnly) {
  Game& g = Start("a down*4 a down*2 a");
  g.party[3].HP = 0;
  EXPECT_FALSE(t_.Run(MagicMenu));  // the picker asks again: MP 5 still covers a cast
  EXPECT_EQ(g.party[1].MP, 5);
  EXPECT_EQ(g.party[1].HP, 60);
  EXPECT_EQ(g.party[2].HP, 60);
  EXPECT_EQ(g.party[3].HP, 0);
  EXPECT_EQ(t_.At(12, 4, 13), "HP: 60 / 100 ");   // the party column shows the new values
  EXPECT_EQ(t_.At(7, 12, 14), "MP:   10 / 40 ");  // the caster's line keeps its old value
  EXPECT_EQ(t_.At(19, 3, 1), " ");                // the picker's cursor was wiped
}

// With the trainer's spell the cursor reaches one row further, which is the first slot not yet
// learned: a blank row that casts its slot's spell.
TEST_F(MagicMenuTest, TheTrainerSpellAddsARowThatCastsTheNextSlot) {
  Game& g = Start("a down a a s s");
  PartyMember& m = g.party[1];
  m.SpellId[1] = kMend;
  m.LearnLevel[1] = 40;
  m.TrainerSpell = 1;
  EXPECT_TRUE(t_.Run(MagicMenu));
  EXPECT_EQ(t_.At(12, 22, 11), "           ");
  EXPECT_EQ(m.HP, 70);
  EXPECT_EQ(m.MP, 7);
}

}  // namespace
}  // namespace halfstep
