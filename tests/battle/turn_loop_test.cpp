#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_fixture.h"
#include "battle/battle_setup.h"

namespace halfstep {
namespace {

constexpr int kHeal = 1;    // party side, one member
constexpr int kFire = 5;    // monster side, one monster
constexpr int kHerb = 1;    // usable
constexpr int kSword = 20;  // a weapon

class TurnLoopTest : public BattleTest {
 protected:
  TurnLoopTest() {
    MonsterRecord ogre = PlainMonster("Ogre", 500);
    ogre.Def = 5;  // B = 5 against a blow of 10
    data.monsters = {ogre};
  }
  // The game with member 1 knowing spell `spell` in slot 0, a Herb in slot 1 and a Sword in
  // slot 2.
  Game& Ready(const std::string& keys, int spell = kHeal) {
    Game& g = Start(keys);
    g.spells[kHeal].Name.Set("Heal");
    g.spells[kHeal].Scope = 1;
    g.spells[kHeal].Cost = 5;
    g.spells[kHeal].PowerMin = g.spells[kHeal].PowerMax = 3;
    g.spells[kFire].Name.Set("Fire");
    g.spells[kFire].TargetSide = 1;
    g.spells[kFire].Scope = 1;
    g.spells[kFire].Cost = 4;
    g.spells[kFire].PowerMin = g.spells[kFire].PowerMax = 10;
    g.party[1].SpellId[0] = static_cast<std::int16_t>(spell);
    for (int k = 1; k < kSpellSlots; ++k) g.party[1].LearnLevel[k] = 50;
    g.items[kHerb].Name.Set("Herb");
    g.items[kHerb].Kind = kKindUsable;
    g.items[kHerb].PowerMin = g.items[kHerb].PowerMax = 5;
    g.items[kSword].Name.Set("Sword");
    g.items[kSword].Kind = kKindWeapon;
    g.state.InvId[1] = kHerb;
    g.state.InvQty[1] = 1;
    g.state.InvId[2] = kSword;
    g.state.InvQty[2] = 1;
    return g;
  }
  // The banner of the member whose command menu waits, or "" when none waits.
  std::string Banner() const {
    std::string row = At(17, 9);
    auto end = row.find("turn to attack");
    return end == std::string::npos ? "" : row.substr(0, end + 14);
  }
};

TEST(SortTurnOrder, OrdersByAgilityAndKeepsTheNumberingAmongEquals) {
  struct Case {
    std::array<std::int16_t, 6> agilities, order;
  };
  for (const Case& c :
       {Case{{20, 25, 20, 25, 20, 0}, {2, 4, 1, 3, 5, 6}},
        Case{{7, 7, 7, 7, 7, 7}, {1, 2, 3, 4, 5, 6}}, Case{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}},
        Case{{0, 0, 0, 9, 0, 0}, {4, 1, 2, 3, 5, 6}}}) {
    EXPECT_EQ(SortTurnOrder(c.agilities), c.order);
  }
}

TEST_F(TurnLoopTest, TheOutcomeIsNoneWhenTheFirstTurnStartsWhateverItWas) {
  data.monsters[0].Agi = 99;  // the monster's turn comes first: no menu resets the outcome
  Game& g = Ready("");
  g.BattleOutcome = 3;
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 13), "Ogre attacks ");
  EXPECT_EQ(g.BattleOutcome, 0);
  EXPECT_EQ(g.TurnOrder, (std::array<std::int16_t, 6>{4, 1, 2, 3, 5, 6}));
}

TEST_F(TurnLoopTest, AFallenMembersTurnShowsNoMenuAndWaitsForNoKey) {
  Game& g = Ready("");
  g.party[1].HP = 0;
  Battle();
  EXPECT_EQ(Banner(), "Brena's turn to attack");
  EXPECT_EQ(At(22, 13).substr(0, 9), " 0 / 100 ");
}

TEST_F(TurnLoopTest, BackingOutCostsNothingAndBringsTheSameMembersMenuBackAtOnce) {
  struct Case {
    const char* keys;
    const char* banner;
  };
  const std::vector<Case> cases{
      {"s", "Aldo's turn to attack"},                   // the command menu
      {"a s", "Aldo's turn to attack"},                 // Fight's targets
      {"down a s", "Aldo's turn to attack"},            // the spell menu
      {"down a a s", "Aldo's turn to attack"},          // the spell's targets
      {"down down a s", "Aldo's turn to attack"},       // the inventory
      {"a a a s", "Brena's turn to attack"},            // a later place in the order
      {"down down a a s a", "Brena's turn to attack"},  // an item's targets: the turn is used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Game& g = Ready(c.keys);
    Battle();
    EXPECT_EQ(host().KeysLeft(), 0u);
    EXPECT_EQ(Banner(), c.banner);
    EXPECT_EQ(g.party[1].MP, 20);
    EXPECT_EQ(g.state.InvQty[1], 1);
  }
}

TEST_F(TurnLoopTest, TheMenusStandInTheirPlacesAndColours) {
  constexpr int kTitle = 113, kText = 123, kLines = 23;  // lines: border 26, step -1
  data.encounters[kBattleArea] = BattleData::Always(2, 0);
  Ready("");
  Battle();
  const char* commands[] = {"Fight", "Magic", "Item ", "Run  "};
  for (int row = 17; row <= 20; ++row) {
    EXPECT_EQ(At(row, 2).substr(0, 5), commands[row - 17]);
    EXPECT_EQ(Ink(row, 2), kTitle);
  }
  EXPECT_EQ(Pixel(57, 127), kLines);
  EXPECT_EQ(Pixel(57, 159), kLines);
  EXPECT_EQ(Banner(), "Aldo's turn to attack");
  EXPECT_EQ(Ink(17, 9), kTitle);   // the name and "'s "
  EXPECT_EQ(Ink(17, 13), kTitle);  // the apostrophe
  EXPECT_EQ(Ink(17, 16), kText);   // "turn to attack"
  EXPECT_EQ(Ink(17, 7), 151);

  Ready("a");  // Fight: the two monster slots
  Battle();
  EXPECT_EQ(At(17, 28).substr(0, 7), "Targets");
  EXPECT_EQ(Ink(17, 28), kTitle);
  EXPECT_EQ(At(18, 28).substr(0, 10), "Monster 1 ");
  EXPECT_EQ(At(19, 28).substr(0, 10), "Monster 2 ");
  EXPECT_EQ(Ink(18, 28), kText);
  EXPECT_EQ(At(20, 28).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(Ink(18, 27), 151);
  EXPECT_EQ(Pixel(206, 127), kLines);
  EXPECT_EQ(Pixel(206, 159), kLines);
  EXPECT_EQ(Pixel(150, 160), kLines);

  Ready("down down a a");  // the Herb's targets: the three members
  Battle();
  EXPECT_EQ(At(18, 28).substr(0, 4), "Aldo");
  EXPECT_EQ(At(19, 28).substr(0, 5), "Brena");
  EXPECT_EQ(At(20, 28).substr(0, 6), "Corwin");

  Ready("down a");  // the spells of the first four slots, from column 11
  Battle();
  EXPECT_EQ(At(17, 10).substr(0, 16), "*Heal          5");
  EXPECT_EQ(Ink(17, 10), 153);

  Ready("down down a");  // inventory slots 1 to 4, from column 10
  Battle();
  EXPECT_EQ(At(17, 10).substr(0, 8), "*1  Herb");
  EXPECT_EQ(At(18, 10).substr(0, 9), " 1  Sword");
  EXPECT_EQ(Ink(17, 10), 153);
}

TEST_F(TurnLoopTest, FightStrikesTheChosenMonsterAndKicksACorpse) {
  data.monsters = {PlainMonster("Slime", 5)};
  data.encounters[kBattleArea] = BattleData::Always(2, 0);
  Game& g = Ready("a a");
  Battle();
  // A blow of 10 against a defence of 0 leaves -5: the bar is empty, the picture erased.
  EXPECT_EQ(At(17, 9).substr(0, 23), "Aldo attacks Slime     ");
  EXPECT_EQ(At(18, 9).substr(0, 21), "Slime takes 10 damage");
  EXPECT_EQ(g.MonsterSlots[1].HP, -5);
  EXPECT_EQ(Pixel(20, 11), 0);
  EXPECT_EQ(Pixel(20 + kClearColumns, 50), 0);
  EXPECT_EQ(Pixel(115 + kClearColumns, 50), MonsterColour(0));
  // Brena chooses the dead slot 1: a kick, no damage, and the turn is used.
  Game& again = Ready("a a a a a");
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 23), "Brena is rude and kicks");
  EXPECT_EQ(At(18, 9).substr(0, 15), "Slime's corpse ");
  EXPECT_EQ(again.MonsterSlots[1].HP, -5);
  EXPECT_EQ(again.MonsterSlots[2].HP, 5);
}

TEST_F(TurnLoopTest, TheBlowsMessageNamesTheMonsterInFullAndItsBarShrinks) {
  Game& g = Ready("a a");
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 23), "Aldo attacks Ogre      ");
  EXPECT_EQ(At(18, 9).substr(0, 19), "Ogre takes 5 damage");
  EXPECT_EQ(g.MonsterSlots[1].HP, 495);
  EXPECT_EQ(Pixel(109, 11), 89);  // 495 / 500 x 90 = 89.1
  EXPECT_EQ(Pixel(110, 11), 0);
}

TEST_F(TurnLoopTest, MagicChargesTheCostAndActsOnItsSide) {
  struct Case {
    int spell, cost;
    const char* keys;
    int mp;
    const char* row17;
    const char* row18;
    const char* row19;
  };
  const std::vector<Case> cases{
      {kHeal, 25, "down a a", 20, "", "", "Not enough mana"},
      {kHeal, 20, "down a a a", 0, "Aldo cast Heal", "on Aldo", "Aldo regains"},  // all the MP
      {kFire, 4, "down a a a", 16, "Aldo casts Fire       ", "Ogre takes 5 damage", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Game& g = Ready(c.keys, c.spell);
    g.spells[c.spell].Cost = static_cast<std::int16_t>(c.cost);
    g.party[1].HP = 50;
    Battle();
    EXPECT_EQ(g.party[1].MP, c.mp);
    EXPECT_EQ(At(17, 9).substr(0, std::string(c.row17).size()), c.row17);
    EXPECT_EQ(At(18, 9).substr(0, std::string(c.row18).size()), c.row18);
    EXPECT_EQ(At(19, 9).substr(0, std::string(c.row19).size()), c.row19);
    EXPECT_EQ(Banner(), "");  // waiting for the key that closes the messages
  }
}

TEST_F(TurnLoopTest, AOneTargetSpellOnACorpseKicksItAndStillCosts) {
  data.monsters = {PlainMonster("Slime", 5)};
  data.encounters[kBattleArea] = BattleData::Always(2, 0);
  // Aldo fells slot 1 and closes the message, slot 2 attacks, then Aldo casts at slot 1.
  Game& g = Ready("a a a a down a a a", kFire);
  g.party[2].HP = 0;
  g.party[3].HP = 0;
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 22), "Aldo is rude and kicks");
  EXPECT_EQ(g.party[1].MP, 16);
}

TEST_F(TurnLoopTest, APartyWideSpellActsForMemberOne) {
  // A party-wide heal below spell 4 is refused when member 1 has fallen, whoever casts it.
  Game& g = Start("down a a");  // Brena's turn: Magic and the spell, with no target menu
  g.spells[2].Name.Set("Mend All");
  g.spells[2].Cost = 3;
  g.party[2].SpellId[0] = 2;
  g.party[1].HP = 0;
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 20), "Brena cast Mend All ");
  EXPECT_EQ(At(19, 9).substr(0, 16), "but Aldo is dead");
  EXPECT_EQ(g.party[2].MP, 17);
}

TEST_F(TurnLoopTest, ItemsAreUsedOnAMemberAndOthersRefused) {
  Game& g = Ready("down down a a a");
  g.party[1].HP = 50;
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 14), "Aldo uses Herb");
  EXPECT_EQ(g.party[1].HP, 55);
  EXPECT_EQ(g.state.InvQty[1], 0);

  Game& h = Ready("down down a down a");
  Battle();
  EXPECT_EQ(At(17, 9).substr(0, 19), "You can't use Sword");
  EXPECT_EQ(At(18, 10).substr(0, 21), "in battle like that!!");
  EXPECT_EQ(h.state.InvQty[2], 1);
}

// Run with a roll of 1 in INT(Random x 3) escapes.
double SeedForRun(bool escapes, int rollsBefore) {
  return SeedWhere([&](Chance& c) {
    for (int i = 0; i < rollsBefore; ++i) c.Random();
    return (c.Whole(0, 3) == 1) == escapes;
  });
}

TEST_F(TurnLoopTest, RunEscapesOnOneRollInThreeUnlessTheFirstMonsterBarsIt) {
  const std::string run = "down down down a ";
  Game& g = Ready(run);
  g.chance.SeedRandom(SeedForRun(false, 1));  // the fixed fight's one roll: the background
  Battle(1);
  EXPECT_EQ(At(17, 9).substr(0, 12), "Tried to run");
  EXPECT_EQ(At(18, 9).substr(0, 10), "But failed");

  Game& h = Ready(run + "a");
  h.chance.SeedRandom(SeedForRun(true, 1));
  h.state.Gold = 10;
  Battle(1);
  EXPECT_EQ(h.BattleOutcome, 1);
  EXPECT_EQ(h.state.Gold, 10);                         // no rewards
  EXPECT_EQ(Pixel(150, 60), TileColour(kGroundTile));  // the map is back
  EXPECT_EQ(host().KeysLeft(), 0u);

  data.monsters[0].NoEscape = 1;
  Game& k = Ready(run);
  k.chance.SeedRandom(SeedForRun(true, 1));
  Battle(1);
  EXPECT_EQ(At(17, 9).substr(0, 13), " You cant run");
  EXPECT_EQ(k.BattleOutcome, 0);
}

TEST_F(TurnLoopTest, OnlyTheFirstSlotCanBarTheWay) {
  MonsterRecord guard = PlainMonster("Guard", 50);
  guard.NoEscape = 1;
  data.monsters.push_back(guard);
  EncounterRecord e = BattleData::Always(2, 0);
  e.MonsterNumber[1] = 1;
  e.MonsterChance[0] = e.MonsterChance[1] = 50;
  data.encounters[kBattleArea] = e;
  // Slot 1 the Ogre, slot 2 the Guard, and a Run roll of 1.
  double seed = SeedWhere([](Chance& c) {
    c.Random();
    c.Random();
    return c.Whole(1, 100) <= 50 && c.Whole(1, 100) > 50 && c.Whole(0, 3) == 1;
  });
  Game& g = Ready("down down down a a");
  g.chance.SeedRandom(seed);
  Battle();
  EXPECT_EQ(g.SlotMonsterNumber[2], 1);
  EXPECT_EQ(g.BattleOutcome, 1);
}

}  // namespace
}  // namespace halfstep
