// The store: its front, buying from the stock list, selling from the inventory, the quantity
// box, and store records the game cannot use.
#include "town/store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "party/inventory.h"
#include "town/town_fixture.h"

namespace halfstep {
namespace {

constexpr int kStore = 2;
constexpr int kKeeper = 9;

// Fixes the store and the keeper's portrait, which gives the visit the one-argument shape that
// Finishes runs.
void Visit(Game& g) { StoreFront(g, kStore, kKeeper); }

TEST(StoreFront, GreetsWithTheKeeperAndOffersThreeChoices) {
  TownFixture town;
  // The text is 19 characters long, exactly the width read back from column 11, so a heading cut
  // short would show.
  town.greetings[kStore - 1].Heading.Set("Heading of nineteen");
  auto session = town.Start();
  Game& g = session->game;
  // With an empty script the visit stops at its first wait for a key, which leaves the store front
  // on the screen to be examined.
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(g.display.GetPixel(30, 30), PortraitColour(kKeeper));
  EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
  EXPECT_EQ(g.display.GetPixel(70, 50), 121);  // the keeper's bubble
  EXPECT_EQ(g.display.GetPixel(100, 100), 0);  // the party's is not drawn yet
  EXPECT_EQ(At(g, 4, 11, 19), "Heading of nineteen");
  EXPECT_EQ(InkAt(g, 4, 11), 116);
  EXPECT_EQ(At(g, 5, 12, 18), "Hello there,      ");
  EXPECT_EQ(At(g, 6, 12, 18), "come in and see   ");
  EXPECT_EQ(At(g, 7, 12, 18), "what I have.      ");
  EXPECT_EQ(InkAt(g, 7, 12), 123);
  EXPECT_EQ(At(g, 9, 13, 11), "* Buy stuff");
  EXPECT_EQ(At(g, 10, 13, 12), "  Sell stuff");
  EXPECT_EQ(At(g, 11, 13, 13), "  Leave Store");
  EXPECT_EQ(InkAt(g, 9, 13), 113);
  // Column 13 is blank on a line without the cursor, so the ink is taken two columns on, at the L
  // of "Leave".
  EXPECT_EQ(InkAt(g, 11, 15), 123);
}

TEST(StoreFront, LeavingShowsThePartysLinesAndTheNextKeyEndsTheVisit) {
  // S and a confirmed third choice must lead to the same farewell.
  for (const char* keys : {"s", "down down a"}) {
    SCOPED_TRACE(keys);
    TownFixture town;
    auto session = town.Start(keys);
    Game& g = session->game;
    EXPECT_FALSE(Finishes(g, Visit));
    EXPECT_EQ(g.display.GetPixel(100, 100), 121);  // the party's bubble
    const char* lines[] = {"I wanna leave!", "I don't mean to", "offend you...", "but I gotta go",
                           "fight monsters"};
    // The lines differ in length, so each is checked to begin at column 9 and the rest of the 15
    // columns is ignored.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(g, 15 + i, 9, 15).find(lines[i]), 0u);
    auto again = town.Start(std::string(keys) + " x");
    EXPECT_TRUE(Finishes(again->game, Visit));
  }
}

TEST(StoreBuy, ShowsTheStockWithPricesAndTheDescriptionUnderTheCursor) {
  TownFixture town;
  // The x is used up between choosing Buy and the list, so down is the first key the list sees and
  // moves the cursor from the sword to the lamp.
  auto session = town.Start("a x down");
  Game& g = session->game;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 4, 8, 15), "    STORE 2    ");
  EXPECT_EQ(At(g, 6, 6, 27), "Name                   Cost");
  EXPECT_EQ(At(g, 8, 4, 30), " Short Sword            100   ");
  EXPECT_EQ(At(g, 9, 4, 30), "*Lamp                   50    ");
  EXPECT_EQ(At(g, 10, 4, 30), " Jewel                  30000 ");
  EXPECT_EQ(At(g, 11, 4, 30), std::string(30, ' '));
  EXPECT_EQ(At(g, 16, 5, 16), "item 15, line 1 ");
  EXPECT_EQ(At(g, 17, 5, 16), "item 15, line 2 ");
  EXPECT_EQ(At(g, 21, 30, 5), " 350 ");
  EXPECT_EQ(g.display.GetPixel(11, 9), 143);  // the store's own frame: 141 + 2 per ring
  // This is ring 9, eight pixels further in than ring 1 on both axes: 141 + 9 * 2 = 159.
  EXPECT_EQ(g.display.GetPixel(19, 17), 159);
}

// One purchase from the stock list, then the keys that follow it.
struct Purchase {
  const char* what;
  float gold;
  int held;          // of the sword, in slot 2
  const char* keys;  // after choosing Buy and the sword
  float goldAfter;
  int heldAfter;
  bool tooDear;  // "You cant afford it" on row 21
};

TEST(StoreBuy, PaysForWhatItAddsAndRefusesWhatItCannot) {
  // Each sword costs 100. Three cost 300 and leave 50 of 350, while four cost 400 and are refused
  // whole, not cut down to what the gold covers. With 98 held the limit is 99 - 98 = 1, so two of
  // the three rights do nothing and 9999 - 100 = 9899 remains. Spending the last coin is allowed,
  // and confirming 0 is never too dear.
  const std::vector<Purchase> cases{
      {"three of 100 with 350", 350, 0, "right*3 a", 50, 3, false},
      {"four of 100 with 350 is too dear", 350, 0, "right*4 a", 350, 0, true},
      {"a confirmed 0 changes nothing", 350, 0, "a", 350, 0, false},
      {"held 98: right goes to 1 and no further", 9999, 98, "right right right a", 9899, 99, false},
      {"exactly the gold it costs", 100, 5, "right a", 0, 6, false},
      {"up adds 9", 5000, 0, "up a", 4100, 9, false},
      {"a confirmed 0 of something too dear changes nothing", 50, 0, "a", 50, 0, false},
  };
  for (const Purchase& c : cases) {
    SCOPED_TRACE(c.what);
    TownFixture town;
    // These keys choose Buy, pass the pause, and take the first stock line, the sword; the case's
    // keys then go to the quantity box.
    auto session = town.Start(std::string("a x a ") + c.keys);
    Game& g = session->game;
    // Start puts 350 gold and the test party in place, so a case's own gold and holdings have to
    // be set after it.
    g.state.Gold = c.gold;
    // The lamp occupies slot 1. A sword already held sits in slot 2, and a newly bought one finds
    // slot 2 the lowest free, so the checks below can read slot 2 in both situations.
    Hold(g, 1, kLamp, 4);
    if (c.held > 0) Hold(g, 2, kSword, c.held);
    EXPECT_FALSE(Finishes(g, Visit));
    EXPECT_EQ(g.state.Gold, c.goldAfter);
    EXPECT_EQ(g.state.InvQty[2], c.heldAfter);
    EXPECT_EQ(g.state.InvId[2], c.heldAfter > 0 ? kSword : 0);
    // Compares two truths, so the message must appear when the purchase is too dear and must be
    // absent otherwise.
    EXPECT_EQ(At(g, 21, 6, 18) == "You cant afford it", c.tooDear) << Row(g, 21);
  }
}

TEST(StoreBuy, ANewItemGoesIntoTheLowestFreeSlot) {
  TownFixture town;
  auto session = town.Start("a x a right a");
  Game& g = session->game;
  Hold(g, 1, kLamp, 4);
  Hold(g, 2, kJewel, 1);
  // Slots 1, 2 and 4 are taken, so the gap at 3 must be filled before the free slots after 4.
  Hold(g, 4, 20, 1);
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(g.state.InvId[3], kSword);
  EXPECT_EQ(g.state.InvQty[3], 1);
  EXPECT_EQ(FindItemSlot(g, kSword), 3);
  EXPECT_EQ(g.state.Gold, 250);
}

TEST(StoreBuy, TheQuantityBoxShowsTheHoldingAndTheSum) {
  TownFixture town;
  // The quantity is left unconfirmed at 3, so the script ends with the box still on the screen.
  auto session = town.Start("a x down a right*3");
  Game& g = session->game;
  Hold(g, 1, kLamp, 7);
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 18, 6, 20), "You have  7  Lamp   ");
  EXPECT_EQ(At(g, 20, 9, 22), "How many will you buy ");
  // Three lamps at 50 each; the sum follows the arrows before anything is paid.
  EXPECT_EQ(At(g, 21, 5, 24), " 3 * 50  = 150          ");
}

TEST(StoreBuy, NinetyNineHeldIsEnoughAndTheNextKeyLeaves) {
  TownFixture town;
  auto session = town.Start("a x a");
  Game& g = session->game;
  // 99 of one item is the limit, so there is nothing left to ask a quantity for.
  Hold(g, 1, kSword, 99);
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 15, 7, 24), "You have enough of those");
  auto again = town.Start("a x a x");
  Hold(again->game, 1, kSword, 99);
  // The key after this refusal ends the whole visit instead of returning to the stock list.
  EXPECT_TRUE(Finishes(again->game, Visit));
  EXPECT_EQ(again->game.state.Gold, kFixtureGold);
}

TEST(StoreBuy, WithNoSlotFreeANewItemIsRefusedAndNothingIsPaid) {
  TownFixture town;
  auto session = town.Start("a x a");
  Game& g = session->game;
  // One filler item in each usable slot leaves no room, and none of them is a sword whose stack
  // could grow.
  for (int s = 1; s <= kLastUsableSlot; ++s) Hold(g, s, 20, 1);
  // Comparing the whole state block afterwards shows that neither the gold nor any slot was
  // touched.
  StateBlock before = g.state;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 21, 6, kNoRoomText.size()), kNoRoomText);
  EXPECT_EQ(g.state, before);
  EXPECT_EQ(At(g, 20, 9, 22), std::string(22, ' '));  // no quantity was asked for
}

TEST(StoreBuy, AfterAPurchaseSEndsTheBuyingAndAnyOtherKeyShowsTheListAgain) {
  TownFixture town;
  // After the purchase, s stops the buying and x answers the wait that follows, so the visit
  // returns.
  auto session = town.Start("a x a right a s x");
  EXPECT_TRUE(Finishes(session->game, Visit));
  EXPECT_EQ(session->game.state.InvQty[1], 1);
  // Here x after the purchase brings the list back, and the second round buys a lamp: 350 - 100 -
  // 50 = 200. The sword has slot 1, so the lamp goes to slot 2.
  auto again = town.Start("a x a right a x down a right a");
  Game& g = again->game;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(g.state.InvId[2], kLamp);
  EXPECT_EQ(g.state.Gold, 200);
}

TEST(StoreBuy, CancellingTheListShowsThePartyAlone) {
  TownFixture town;
  auto session = town.Start("a x s");
  Game& g = session->game;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
  // This pixel belongs to ring 1 of the stock list's frame, which is 143 while the list is up.
  EXPECT_EQ(g.display.GetPixel(11, 9), 0);  // the frame is gone
  EXPECT_EQ(At(g, 15, 9, 14), "I wanna leave!");
  EXPECT_TRUE(Finishes(town.Start("a x s x")->game, Visit));
}

TEST(StoreSell, ListsTheInventoryWithWhatTheStorePays) {
  TownFixture town;
  auto session = town.Start("down a x");
  Game& g = session->game;
  Hold(g, 1, kSword, 3);
  Hold(g, 3, kJewel, 1);
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 4, 12, 14), "Your inventory");
  EXPECT_EQ(InkAt(g, 4, 12), 113);
  EXPECT_EQ(At(g, 6, 7, 28), "Qty Name               Price");
  // The store pays a third without the fraction: 100 / 3 gives 33, and the jewel's 30000 gives
  // 10000.
  EXPECT_EQ(At(g, 7, 4, 34), "*   3  Short Sword         33     ");
  // The list goes by slot, so the empty slot 2 keeps its line and shows item 0 of the table.
  EXPECT_EQ(At(g, 8, 4, 34), "    0  nothing             0      ");
  EXPECT_EQ(At(g, 9, 4, 34), "    1  Jewel               10000  ");
  EXPECT_EQ(At(g, 21, 5, 16), "item 14, line 1 ");
  EXPECT_EQ(At(g, 21, 30, 5), std::string(5, ' '));  // the description covers the gold
}

struct Sale {
  const char* what;
  int item, held;
  float gold;
  const char* keys;  // after choosing Sell and the first slot
  float goldAfter;
  int heldAfter;
};

TEST(StoreSell, PaysAThirdOfThePriceAndNeverPassesTheGoldLimit) {
  // Two swords bring 66, so 350 becomes 416. Five rights on a stack of two stop at 2, which sells
  // the stack. Two jewels are worth 20000, but 9999990 can rise only to 9999999; both still leave
  // the stack, so 1 of 3 remains.
  const std::vector<Sale> cases{
      {"two of price 100 bring 66", kSword, 5, 350, "right right a", 416, 3},
      {"the whole stack empties the slot", kSword, 2, 350, "right*5 a", 416, 0},
      {"S sells nothing", kSword, 2, 350, "right s", 350, 2},
      {"a sale to the gold limit stops there", kJewel, 3, 9999990, "right*2 a", 9999999, 1},
  };
  for (const Sale& c : cases) {
    SCOPED_TRACE(c.what);
    TownFixture town;
    auto session = town.Start(std::string("down a x a ") + c.keys);
    Game& g = session->game;
    g.state.Gold = c.gold;
    Hold(g, 1, c.item, c.held);
    EXPECT_FALSE(Finishes(g, Visit));
    EXPECT_EQ(g.state.Gold, c.goldAfter);
    EXPECT_EQ(g.state.InvQty[1], c.heldAfter);
    // A slot sold empty must lose its item number too, not just its quantity.
    EXPECT_EQ(g.state.InvId[1], c.heldAfter > 0 ? c.item : 0);
  }
}

TEST(StoreSell, AnItemOfPriceZeroCannotBeSold) {
  TownFixture town;
  auto session = town.Start("down a x a");
  Game& g = session->game;
  Hold(g, 1, kRelic, 2);
  StateBlock before = g.state;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(At(g, 18, 5, 25), "You cannot sell that item");
  EXPECT_EQ(InkAt(g, 18, 5), 7);
  EXPECT_EQ(g.state, before);
  auto again = town.Start("down a x a x");
  Hold(again->game, 1, kRelic, 2);
  // Unlike the refusal at 99 held when buying, the key after this one does not end the visit.
  EXPECT_FALSE(Finishes(again->game, Visit));
  EXPECT_EQ(Row(again->game, 18).find("cannot"), std::string::npos);  // the box is cleared
}

TEST(StoreSell, CancellingTheListShowsThePartysLeaving) {
  TownFixture town;
  auto session = town.Start("down a x s");
  Game& g = session->game;
  EXPECT_FALSE(Finishes(g, Visit));
  EXPECT_EQ(g.display.GetPixel(200, 130), PortraitColour(0));
  // The last of the five farewell lines, the same that leaving from the store front shows.
  EXPECT_EQ(At(g, 19, 9, 14), "fight monsters");
  EXPECT_TRUE(Finishes(town.Start("down a x s x")->game, Visit));
}

// Left and right change the quantity by 1, up and down by 9. A step that would leave the range
// from 0 to the limit is not taken at all: with 3 to sell, up stays at 0 and does not stop at 3.
// Other keys are ignored, A confirms and S answers 0, in either letter case.
TEST(HowMany, ArrowsMoveTheQuantityInsideItsLimit) {
  struct Case {
    const char* keys;
    int held;
    Trade trade;
    int result;
  };
  // Buying with 90 held allows up to 9; selling 3 held allows up to 3.
  const std::vector<Case> cases{
      {"up a", 90, Trade::Buy, 9},       {"up up a", 90, Trade::Buy, 9},
      {"right*12 a", 90, Trade::Buy, 9}, {"up left a", 90, Trade::Buy, 8},
      {"up down a", 90, Trade::Buy, 0},  {"left down a", 90, Trade::Buy, 0},
      {"right x A", 90, Trade::Buy, 1},  {"right*5 a", 3, Trade::Sell, 3},
      {"up a", 3, Trade::Sell, 0},       {"right*2 s", 3, Trade::Sell, 0},
      {"right*2 S", 3, Trade::Sell, 0},  {"up a", 0, Trade::Buy, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TownFixture town;
    auto session = town.Start(c.keys);
    Game& g = session->game;
    // -1 is no valid quantity, so a call that never returned cannot pass for an answer of 0.
    int n = -1;
    EXPECT_TRUE(Finishes(g, [&](Game& game) { n = HowMany(game, c.held, 7, c.trade); }));
    EXPECT_EQ(n, c.result);
  }
}

TEST(HowMany, TheBoxIsClearedWhenTheQuantityIsChosen) {
  for (const char* keys : {"right a", "right s"}) {
    SCOPED_TRACE(keys);
    TownFixture town;
    auto session = town.Start(keys);
    Game& g = session->game;
    // Paints the screen in a colour other than 0, so the cleared box stands out from what must be
    // left alone.
    g.display.FillRect(0, 0, 319, 199, 5);
    HowMany(g, 3, 7, Trade::Sell);
    // The two black pixels are opposite corners of the box; the three after them lie just outside
    // its left, right and top edges.
    EXPECT_EQ(g.display.GetPixel(32, 115), 0);
    EXPECT_EQ(g.display.GetPixel(280, 170), 0);
    EXPECT_EQ(g.display.GetPixel(31, 115), 5);
    EXPECT_EQ(g.display.GetPixel(281, 170), 5);
    EXPECT_EQ(g.display.GetPixel(100, 114), 5);
  }
}

TEST(StoreRecords, AStoreTheFilesDoNotHoldOrABadStockIsADataError) {
  struct Case {
    const char* what;
    int store;
    // Changes the fixture's records, not the game, so it has to run before Start writes them to
    // the files.
    std::function<void(TownFixture&)> breakData;
    const char* keys;  // what reaches the broken record
    const char* file;
    const char* record;
  };
  // The greeting is read before any key, the stock only after a choice, and selling needs the
  // stock record as well as buying. There are 18 stores, so store 19 has no greeting; cutting the
  // stocks to one entry leaves store 2 without a record. Counts of 0 and 8 lie on either side of
  // the accepted range.
  const std::vector<Case> cases{
      {"no greeting", kStoreCount + 1, [](TownFixture&) {}, "", "gamedata/storeyap.dat",
       "record 19"},
      {"no stock", kStore, [](TownFixture& t) { t.stocks.resize(kStore - 1); }, "a x",
       "gamedata/storemod.dat", "record 2"},
      {"a stock count of 0", kStore, [](TownFixture& t) { t.stocks[kStore - 1].StockCount = 0; },
       "a x", "gamedata/storemod.dat", "record 2"},
      {"a stock count of 8", kStore, [](TownFixture& t) { t.stocks[kStore - 1].StockCount = 8; },
       "down a x", "gamedata/storemod.dat", "record 2"},
      {"an item the table does not hold", kStore,
       [](TownFixture& t) {
         // SetStock also sets the count to 2, so the item number is the one thing wrong with this
         // record.
         t.SetStock(kStore, {kSword, 76});
       },
       "a x", "gamedata/storemod.dat", "item 76"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TownFixture town;
    c.breakData(town);
    auto session = town.Start(c.keys);
    // Finishes is not used here because the two exceptions mean different things: DataError is the
    // expected end, while ScriptEnded means the visit got past the broken record and waited for
    // more keys.
    try {
      StoreFront(session->game, c.store, kKeeper);
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.File(), c.file);
      // The message must name the record or item at fault, so that a broken data file can be
      // traced.
      EXPECT_NE(std::string(e.what()).find(c.record), std::string::npos) << e.what();
    } catch (const ScriptEnded&) {
      ADD_FAILURE() << "the visit went on";
    }
  }
}

}  // namespace
}  // namespace halfstep
