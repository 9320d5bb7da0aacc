#include "town/store.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "data/data_error.h"
#include "data/rounding.h"
#include "data/store_records.h"
#include "party/inventory.h"
#include "party/limits.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "town/town_screens.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

constexpr int kHeadingColour = 116;
constexpr int kRefusalColour = 7;
constexpr int kFrameRings = 9;
// A quantity box never lets a slot bought into pass 99.
constexpr int kBuyLimit = kMostHeld + 1;
constexpr int kBigStep = 9;

template <typename Record>
Record ReadStoreRecord(const Game& g, const char* file, int store) {
  auto bytes = g.data.ReadRecord(file, Record::kSize, store);
  return Record::Decode(std::span<const std::uint8_t, Record::kSize>(bytes.data(), Record::kSize));
}

// A stock the buy screen could not show, or that would put an item the game does not know into
// the inventory (and so into a save the game refuses to load), is broken data.
StoreStock ReadStock(const Game& g, int store) {
  auto stock = ReadStoreRecord<StoreStock>(g, kStoreStockFile, store);
  std::string record = "record " + std::to_string(store);
  if (stock.StockCount < 1 || stock.StockCount > kStockSlots) {
    throw DataError(kStoreStockFile, record + " has a stock count of " +
                                         std::to_string(stock.StockCount) + "; it must be 1 to 7");
  }
  for (int i = 0; i < stock.StockCount; ++i) {
    if (stock.Items[i] < 0 || stock.Items[i] >= kItemCount) {
      throw DataError(kStoreStockFile, record + " sells item " + std::to_string(stock.Items[i]) +
                                           ", which the item table does not hold");
    }
  }
  return stock;
}

void DrawStoreFrame(Game& g, const StoreStock& stock) {
  DrawFrame(g, 10, 8, 310, 185, stock.FrameColour, kFrameRings, stock.FrameStep);
}

void PrintGold(Game& g) { PrintNumberAt(g.display, 21, 30, g.state.Gold); }

// "You have 5 Herb": the quantity in the number format, then the item's name.
void PrintHolding(Game& g, int held, int item) {
  Display& d = g.display;
  d.MoveCursor(18, 6);
  d.PrintText("You have ");
  d.PrintNumber(static_cast<std::int32_t>(held));
  d.PrintText(" ");
  d.PrintText(Item(g, item).Name.Trimmed());
  d.EndLine();
}

// Cancelling a list: the party alone on a cleared screen, saying it wants to leave.
void LeaveTradeScreen(Game& g) {
  g.display.ClearScreen();
  DrawSprite(g, 200, 130, kPartyPortrait);
  PartyBubble(g);
  SayLeaving(g);
}

// The quantity line: "n * price = total", each number in the number format.
void ShowQuantity(Game& g, int n, std::int32_t unitPrice) {
  Display& d = g.display;
  d.PrintAt(21, 5, std::string(24, ' '));
  d.MoveCursor(21, 5);
  d.PrintNumber(static_cast<std::int32_t>(n));
  d.PrintText("*");
  d.PrintNumber(unitPrice);
  d.PrintText(" =");
  // Only broken data can make the total leave the long range; it is then shown at the limit.
  std::int64_t total = static_cast<std::int64_t>(n) * unitPrice;
  d.PrintNumber(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX)));
  d.EndLine();
}

int StepQuantity(const std::string& key, int n, int limit) {
  if (key == kKeyUp) return n + kBigStep < limit ? n + kBigStep : n;
  if (key == kKeyDown) return n - kBigStep >= 0 ? n - kBigStep : n;
  if (key == kKeyRight) return n + 1 < limit ? n + 1 : n;
  if (key == kKeyLeft) return n - 1 >= 0 ? n - 1 : n;
  return n;
}

enum class Offer { Done, Enough };

// The stock item chosen from the list: its holding, then a quantity and the payment.
Offer OfferItem(Game& g, int item) {
  Display& d = g.display;
  int slot = FindItemSlot(g, item);
  int held = slot == kNotHeld ? 0 : g.state.InvQty[slot];
  PrintHolding(g, held, item);
  if (held > kMostHeld - 1) {
    d.PrintAt(15, 7, "You have enough of those");
    return Offer::Enough;
  }
  // An item not held needs a free slot; without one nothing is sold and nothing is paid.
  if (SlotForItem(g, item) == 0) {
    d.PrintAt(21, 6, kNoRoomText);
    d.WaitAnyKey();
    return Offer::Done;
  }
  std::int32_t price = Item(g, item).Price;
  int n = HowMany(g, held, price, Trade::Buy);
  double cost = static_cast<double>(n) * price;
  if (cost > g.state.Gold) {
    d.PrintAt(21, 6, "You cant afford it");
    d.WaitAnyKey();
  } else if (n > 0) {
    g.state.Gold = static_cast<float>(g.state.Gold - cost);
    AddItem(g, item, n);
  }
  return Offer::Done;
}

// The inventory slot chosen from the sell list.
void SellFrom(Game& g, int slot) {
  Display& d = g.display;
  int item = g.state.InvId[slot];
  std::int32_t price = Item(g, item).Price;
  if (price == 0) {
    d.SetTextColour(kRefusalColour);
    d.PrintAt(18, 5, "You cannot sell that item");
    d.WaitAnyKey();
    FillBox(g, 30, 113, 290, 170, 0);
    d.SetTextColour(g.state.TextColour);
    PrintGold(g);
    return;
  }
  auto pay = static_cast<std::int32_t>(Int(price / 3.0));
  int held = g.state.InvQty[slot];
  PrintHolding(g, held, item);
  int n = HowMany(g, held, pay, Trade::Sell);
  if (n <= 0) return;
  // Gold never passes its limit, whatever a sale brings.
  double gold = g.state.Gold + static_cast<double>(pay) * n;
  g.state.Gold = static_cast<float>(std::min(gold, static_cast<double>(kGoldLimit)));
  g.state.InvQty[slot] = static_cast<std::int16_t>(held - n);
  if (g.state.InvQty[slot] == 0) g.state.InvId[slot] = 0;
}

}  // namespace

void StoreFront(Game& g, int store, int portrait) {
  Display& d = g.display;
  DrawSprite(g, 30, 30, portrait);
  DrawSprite(g, 200, 130, kPartyPortrait);
  KeeperBubble(g);
  auto greeting = ReadStoreRecord<StoreGreeting>(g, kStoreGreetingFile, store);
  d.SetTextColour(kHeadingColour);
  d.PrintAt(4, 11, greeting.Heading.Full());
  d.SetTextColour(g.state.TextColour);
  for (int i = 0; i < 3; ++i) d.PrintAt(5 + i, 12, greeting.Greeting[i].Full());
  PrintLines(d, 9, 15, {"Buy stuff", "Sell stuff", "Leave Store"});
  int choice = CursorMenu(g, 13, 9, 0, 2, 1, kMenuPlain, kMenuColour);
  PartyBubble(g);
  if (choice == 1) {
    StoreBuy(g, store);
  } else if (choice == 2) {
    StoreSell(g, store);
  } else {
    SayLeaving(g);
  }
  d.WaitAnyKey();
}

void StoreBuy(Game& g, int store) {
  Display& d = g.display;
  StoreStock stock = ReadStock(g, store);
  d.SetTextColour(g.state.TextColour);
  PrintLines(d, 16, 9, {"I want stuff.", "Lemme see what", "stuff you have"});
  d.WaitAnyKey();
  d.ClearScreen();
  PrintGold(g);
  DrawStoreFrame(g, stock);
  d.PrintAt(4, 8, stock.Title.Full());
  for (int i = 0; i < kStockSlots; ++i) g.StockItem[i + 1] = stock.Items[i];
  d.PrintAt(6, 6, "Name                   Cost");
  for (;;) {
    StockList(g, stock.StockCount);
    int choice = CursorMenu(g, 4, 8, 0, stock.StockCount - 1, 1, kMenuStock, kMenuColour);
    if (choice == 0) {
      LeaveTradeScreen(g);
      return;
    }
    if (OfferItem(g, g.StockItem[choice]) == Offer::Enough) return;
    PrintGold(g);
    // A key typed ahead decides: S ends the buying, anything else (or none) shows the list again.
    if (UpperKey(d.PollKey()) == "S") return;
  }
}

void StoreSell(Game& g, int store) {
  Display& d = g.display;
  PrintLines(d, 16, 9,
             {"I need to get", "rid of a few", "things, let me", "show them to", "you, ok?"});
  d.WaitAnyKey();
  d.ClearScreen();
  DrawStoreFrame(g, ReadStock(g, store));
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(4, 12, "Your inventory");
  d.PrintAt(6, 7, "Qty Name               Price");
  d.SetTextColour(g.state.TextColour);
  for (;;) {
    PrintGold(g);
    InventoryList(g, 0, 7, 6, 8, 1);
    int slot = CursorMenu(g, 4, 7, 0, 7, 1, kMenuSell, kMenuColour);
    if (slot == 0) {
      LeaveTradeScreen(g);
      return;
    }
    SellFrom(g, slot);
  }
}

int HowMany(Game& g, int held, std::int32_t unitPrice, Trade trade) {
  Display& d = g.display;
  bool buying = trade == Trade::Buy;
  d.PrintAt(20, 9, buying ? "How many will you buy" : "How many will you sell");
  int limit = buying ? kBuyLimit - held : held + 1;
  int n = 0;
  ShowQuantity(g, n, unitPrice);
  std::string key;
  do {
    key = NextKey(d);
    n = StepQuantity(key, n, limit);
    ShowQuantity(g, n, unitPrice);
    key = UpperKey(key);
  } while (key != "A" && key != "S");
  if (key == "S") {
    n = 0;
    PrintGold(g);
  }
  FillBox(g, 32, 115, 280, 170, 0);
  return n;
}

void StockList(Game& g, int stockCount) {
  Display& d = g.display;
  d.SetTextColour(g.state.TextColour);
  for (int i = 1; i <= std::min(stockCount, kStockSlots); ++i) {
    const ItemDef& item = Item(g, g.StockItem[i]);
    d.PrintAt(7 + i, 5, item.Name.Full());
    PrintNumberAt(d, 7 + i, 27, item.Price);
  }
}

}  // namespace halfstep
