// The trainer: refusals that raise the requirement, teaching the trainer spell into slot 10,
// and a member who already knows it.
#include "town/trainer.h"

#include <gtest/gtest.h>

#include <string>

#include "town/town_fixture.h"
#include "ui/cursor_menu.h"

namespace halfstep {
namespace {

// Each visit takes one key, and each refusal raises the level asked for by 1: the fixture's 52
// becomes 55 after three visits.
TEST(Trainer, ANewPartyIsSentAwayAndAskedOneLevelMoreEachTime) {
  TownFixture town;
  auto session = town.Start("a s w");
  Game& g = session->game;
  for (int visit = 0; visit < 3; ++visit) ASSERT_TRUE(Finishes(g, Trainer));
  EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(22));
  EXPECT_EQ(g.display.GetPixel(30, 70), PortraitColour(23));
  EXPECT_EQ(g.display.GetPixel(70, 50), 121);
  EXPECT_EQ(At(g, 3, 11, 18), "You have come wise");
  // Members count from 1, so entry 0 is a filler. Member m's name is on row 2m + 3 and the verdict
  // on the row below.
  const char* names[] = {"", "Aldo      ", "Brena     ", "Corwin    "};
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(At(g, 2 * m + 3, 11, 10), names[m]);
    EXPECT_EQ(InkAt(g, 2 * m + 3, 11), 116);
    EXPECT_EQ(At(g, 2 * m + 4, 11, 19), "No good. Train more");
    EXPECT_EQ(InkAt(g, 2 * m + 4, 11), 123);
    EXPECT_EQ(g.party[m].LearnLevel[10], 55);
    EXPECT_EQ(g.party[m].TrainerSpell, 0);
  }
}

TEST(Trainer, AMemberAtTheAskedLevelLearnsAndTheOthersAreJudgedApart) {
  for (int learner = 1; learner <= 3; ++learner) {
    SCOPED_TRACE(learner);
    TownFixture town;
    auto session = town.Start("w w");
    Game& g = session->game;
    for (int m = 1; m <= 3; ++m) {
      for (int k = 1; k <= 9; ++k) g.party[m].LearnLevel[k] = 99;  // nothing else known
    }
    // Exactly the level asked for, so meeting it is enough; the other two stay below it.
    g.party[learner].Level = 52;
    // Level 52 already meets slot 10's requirement, yet the slot does not count as known before
    // the trainer has taught it.
    EXPECT_EQ(KnownSpellCount(g, learner), 0);
    ASSERT_TRUE(Finishes(g, Trainer));
    const int spells[] = {0, 18, 5, 17};
    for (int m = 1; m <= 3; ++m) {
      const PartyMember& p = g.party[m];
      bool learnt = m == learner;
      EXPECT_EQ(At(g, 2 * m + 4, 11, 19), learnt ? "You learn gosu     " : "No good. Train more");
      EXPECT_EQ(p.SpellId[10], learnt ? spells[m] : 0);
      // Teaching lowers the learner's requirement to 1, while a refusal moves the others from 52
      // to 53.
      EXPECT_EQ(p.LearnLevel[10], learnt ? 1 : 53);
      EXPECT_EQ(p.TrainerSpell, learnt ? 1 : 0);
    }
    EXPECT_EQ(KnownSpellCount(g, learner), 1);  // the trainer's slot counts
    EXPECT_EQ(TrainerSpellOf(learner), spells[learner]);
    // The second visit must recognise the learner and leave the spell and its level as they are.
    ASSERT_TRUE(Finishes(g, Trainer));
    EXPECT_EQ(At(g, 2 * learner + 4, 11, 19), "You know it. Leave ");
    EXPECT_EQ(g.party[learner].LearnLevel[10], 1);
    EXPECT_EQ(g.party[learner].SpellId[10], spells[learner]);
  }
}

TEST(Trainer, OnlyWSOrAEndTheVisit) {
  TownFixture town;
  // None of these keys is accepted, so the script runs out while the trainer still waits.
  EXPECT_FALSE(Finishes(town.Start("x up esc")->game, Trainer));
  EXPECT_TRUE(Finishes(town.Start("x up s")->game, Trainer));
}

}  // namespace
}  // namespace halfstep
