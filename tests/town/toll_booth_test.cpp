// The toll booth: with the Monster Coin the party passes and keeps the coin; without it the
// booth sends it away.
#include "town/toll_booth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town/town_fixture.h"

namespace halfstep {
namespace {

TEST(TollBooth, TheCoinLetsThePartyPassAndStaysInTheInventory) {
  struct Case {
    int coinSlot;  // 0: no coin
    bool passes;
  };
  // Slot 90 is where the inventory search answers "not held", so a coin there does not count.
  for (Case c : std::vector<Case>{{0, false}, {1, true}, {89, true}, {90, false}}) {
    SCOPED_TRACE(c.coinSlot);
    TownFixture town;
    auto session = town.Start("w");
    Game& g = session->game;
    if (c.coinSlot > 0) Hold(g, c.coinSlot, kCoin, 1);
    g.pos.X = 31;
    g.pos.Y = 14;
    StateBlock before = g.state;
    ASSERT_TRUE(Finishes(g, TollBooth));
    EXPECT_EQ(g.state, before);
    EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(3));
    EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
    EXPECT_EQ(g.display.GetPixel(100, 100), 121);  // the party's bubble
    EXPECT_EQ(At(g, 3, 11, 18), "Secret toll booth!");
    if (c.passes) {
      EXPECT_EQ(At(g, 5, 14, 13), "You have the ");
      EXPECT_EQ(At(g, 6, 14, 12), "Monster Coin");
      EXPECT_EQ(At(g, 7, 12, 16), "now i can indeed");
      EXPECT_EQ(At(g, 8, 14, 12), "let you pass");
      EXPECT_EQ(At(g, 15, 9, 12), "Hurray! Lets");
      EXPECT_EQ(At(g, 16, 9, 11), "go buy some");
      EXPECT_EQ(At(g, 17, 9, 11), "elite stuff");
      EXPECT_EQ(g.pos.X, 26);
      EXPECT_EQ(g.pos.Y, 13);
    } else {
      EXPECT_EQ(At(g, 5, 14, 13), "You need the ");
      EXPECT_EQ(At(g, 6, 14, 12), "Monster Coin");
      EXPECT_EQ(At(g, 7, 14, 12), "before i can");
      EXPECT_EQ(At(g, 8, 14, 12), "let you pass");
      EXPECT_EQ(At(g, 15, 9, 13), "If you say so");
      EXPECT_EQ(At(g, 16, 9, 15), "I'll just leave");
      EXPECT_EQ(At(g, 17, 9, 13), "and go whack ");
      EXPECT_EQ(At(g, 18, 9, 14), "a few monsters");
      EXPECT_EQ(g.pos.X, 31);
      EXPECT_EQ(g.pos.Y, 14);
    }
  }
}

}  // namespace
}  // namespace halfstep
