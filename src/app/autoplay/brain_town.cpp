// The player behind a door: the store's buying and selling, the inn's rest and save, and the
// trainer's and toll booth's words.
#include <algorithm>
#include <cctype>

#include "app/autoplay/brain.h"
#include "app/autoplay/screen.h"
#include "party/inventory.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

constexpr int kInnPriceBase = 130, kInnPriceStep = 15;
constexpr int kStockTop = 8, kSellTop = 7, kSellBottom = 14;

// The first whole number on a row from a column, or -1.
int NumberAt(const Screen& screen, int row, int column) {
  // Screen columns count from 1, string positions from 0.
  std::string_view text = screen.Row(row).substr(static_cast<std::size_t>(column - 1));
  std::size_t i = 0;
  while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return -1;
  int n = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
    n = n * 10 + (text[i++] - '0');
  return n;
}

bool PartyRested(const Game& g) {
  for (int m = 1; m <= 3; ++m) {
    if (g.party[m].HP < g.party[m].MaxHP || g.party[m].MP < g.party[m].MaxMP) return false;
  }
  return true;
}

}  // namespace

// The store's number, counted from 1. The bazaar is one store wherever the party stands in it; 0
// means no town record here, which the callers' range checks turn away.
int Brain::StoreHere() const {
  const Game& g = G();
  if (g.pos.Area == kBazaarArea) return kBazaarStore;
  const TownRecord* r = world_.Town(g.pos.Area, Pos{g.pos.X, g.pos.Y});
  return r ? r->V2 : 0;
}

// Order matters where texts can share the screen: the party's answers are tested before the menus
// under them, and the quantity prompts before the buying and selling lists.
std::optional<std::string> Brain::TownKey(const Screen& screen) {
  // The party's answers stand in its bubble over the menu it answers.
  for (const char* line : {"I wanna leave!", "I wanna snooze!", "If you say so", "Hurray! Lets"}) {
    if (screen.Has(15, 9, line)) return kA;
  }
  if (screen.Has(16, 9, "I want stuff.") || screen.Has(16, 9, "I need to get")) return kA;
  if (screen.Has(3, 11, "Secret toll booth!")) return kA;
  if (screen.Has(3, 11, "You have come wise")) {
    // The flag keeps the story point from being reported twice and stops PlanTrainer from planning
    // another visit.
    if (!trainerVisited_) Reached("the old master heard");
    trainerVisited_ = true;
    if (task_ == Task::Trainer) task_ = Task::None;
    return kA;
  }
  if (screen.Has(20, 9, "How many will you buy")) return QuantityKey(screen, true);
  if (screen.Has(20, 9, "How many will you sell")) return QuantityKey(screen, false);
  if (screen.Has(21, 6, "You cant afford it") || screen.Has(15, 7, "You have enough of those") ||
      screen.Has(18, 5, "You cannot sell that item"))
    return kA;
  if (screen.Has(6, 6, "Name                   Cost")) return BuyListKey(screen);
  if (screen.Has(4, 12, "Your inventory")) return SellListKey(screen);
  if (screen.Has(9, 15, "Buy stuff") && screen.Has(11, 15, "Leave Store"))
    return StoreFrontKey(screen);
  if (screen.Has(4, 12, "Welcome to my Inn")) return InnKey(screen);
  return std::nullopt;
}

std::string Brain::StoreFrontKey(const Screen& screen) {
  const Game& g = G();
  int at = screen.CursorRow(13, 9, 11);
  int store = StoreHere();
  if (at == 0 || !view_.stocks || store < 1 || store > static_cast<int>(view_.stocks->size()))
    return kS;
  const StoreStock& stock = (*view_.stocks)[static_cast<std::size_t>(store - 1)];
  std::vector<int> sell = SellingList(g);
  // The same formula as in PlanShop, BuyListKey and QuantityKey, 360 at level 10. If they
  // differed, the party could be sent to a store or list where it then wants nothing.
  double reserve = 30.0 * PartyLevel() + 60;
  auto buy = ShoppingList(g, stock, reserve);
  auto buyAfterSale = ShoppingList(g, stock, reserve, SaleValue(g, sell));
  int want = 11;
  // Selling goes first only when the sale would pay for gear that the gold in hand cannot buy.
  // Otherwise buying comes first, then selling, then the door.
  if (!sell.empty() && BuysGear(g, buyAfterSale) && !BuysGear(g, buy)) {
    want = 10;
  } else if (!buy.empty()) {
    want = 9;
  } else if (!sell.empty()) {
    want = 10;
  }
  std::string key = CursorKey(at, want);
  // Counts confirmed choices, leaving included, so buying and then leaving adds two. PlanShop
  // plans no more shopping once the count is above 4.
  if (key == kA) ++shopVisits_;
  return key;
}

std::string Brain::BuyListKey(const Screen& screen) {
  const Game& g = G();
  int store = StoreHere();
  if (!view_.stocks || store < 1 || store > static_cast<int>(view_.stocks->size())) return kS;
  const StoreStock& stock = (*view_.stocks)[static_cast<std::size_t>(store - 1)];
  // Rebuilt on every key, so each purchase moves the next wanted item to the front, and an empty
  // list ends the buying.
  auto list = ShoppingList(g, stock, 30.0 * PartyLevel() + 60);
  if (list.empty()) return kS;
  int count = std::clamp<int>(stock.StockCount, 1, kStockSlots);
  int row = screen.RowOfName(kStockTop, kStockTop + count - 1, 5,
                             Item(g, list.front().item).Name.Trimmed());
  int at = screen.CursorRow(4, kStockTop, kStockTop + count - 1);
  if (row == 0 || at == 0) return kS;
  return CursorKey(at, row);
}

std::string Brain::SellListKey(const Screen& screen) {
  const Game& g = G();
  std::vector<int> sell = SellingList(g);
  int at = screen.CursorRow(4, kSellTop, kSellBottom);
  if (sell.empty() || at == 0) return kS;
  for (int slot : sell) {
    int row =
        screen.RowOfName(kSellTop, kSellBottom, 11, Item(g, g.state.InvId[slot]).Name.Trimmed());
    if (row) return CursorKey(at, row);
  }
  // Further down the list; give up once the list can scroll no further.
  if (fieldKeys_++ > 120) return kS;
  return kKeyDown;
}

std::string Brain::QuantityKey(const Screen& screen, bool buying) {
  const Game& g = G();
  int n = NumberAt(screen, 21, 5);
  int held = NumberAt(screen, 18, 6);
  if (n < 0 || held < 0) return kA;
  int target = 0;
  std::string bought;
  if (buying) {
    int store = StoreHere();
    if (view_.stocks && store >= 1 && store <= static_cast<int>(view_.stocks->size())) {
      auto list = ShoppingList(g, (*view_.stocks)[static_cast<std::size_t>(store - 1)],
                               30.0 * PartyLevel() + 60);
      for (const Purchase& p : list) {
        // The blank before the name keeps it from matching the tail of a longer word.
        if (screen.RowHas(18, " " + Item(g, p.item).Name.Trimmed())) {
          int price = std::max<int>(1, Item(g, p.item).Price);
          // The smallest of the wish, the room up to 99 and what the gold pays for. Wanting 5 with
          // 97 held, 250 gold and a price of 60 gives min(5, 2, 4) = 2.
          target = std::min({p.count, 99 - held, static_cast<int>(g.state.Gold / price)});
          bought = Item(g, p.item).Name.Trimmed() + " for " + std::to_string(price);
        }
      }
    }
  } else {
    // A stack is sold whole.
    target = held;
    // "You have N Name" at (18, 6): the name runs to the first double blank.
    std::string_view line = screen.Row(18).substr(5);
    auto name = line.find_first_not_of(" 0123456789", std::string_view("You have").size());
    if (name != std::string_view::npos)
      bought = std::string(line.substr(name, line.find("  ", name) - name));
  }
  target = std::max(0, target);
  // The number is read back from the screen before every key, so a step too far is corrected by
  // the next one. From 1 towards 12 the gap of 11 takes the up key; gaps under 9 use left and
  // right.
  if (target - n >= 9) return kKeyUp;
  if (n - target >= 9) return kKeyDown;
  if (n < target) return kKeyRight;
  if (n > target) return kKeyLeft;
  // A confirmed zero buys or sells nothing and is kept out of the trace.
  if (n > 0 && !bought.empty())
    Note((buying ? "bought " : "sold ") + std::to_string(n) + " " + bought);
  return kA;
}

std::string Brain::InnKey(const Screen& screen) {
  Game& g = G();
  int at = screen.CursorRow(13, 7, 9);
  if (at == 0) return kS;
  // The price rises with the area number: area 132 costs (132 - 130) * 15 = 30.
  int price = (g.pos.Area - kInnPriceBase) * kInnPriceStep;
  bool canPay = g.state.Gold - price > -1;
  // Gold equal to the price is enough. A party that came only to save does not pay for a bed, even
  // when hurt.
  bool rest = canPay && !PartyRested(g) && task_ != Task::Save;
  bool save = !rest && (task_ == Task::Save || wantSave_);
  int want = rest ? 7 : save ? 8 : 9;
  std::string key = CursorKey(at, want);
  if (key == kA && rest) {
    journal_.Rest();
    // Asks for a save after the rest: with the party restored, the next pass through this menu
    // moves on to the save row.
    wantSave_ = true;
    task_ = Task::None;
  }
  // Holding the save errand keeps later keys on the save row instead of the bed.
  if (key == kA && save) task_ = Task::Save;
  if (key == kA && want == 9) task_ = Task::None;
  return key;
}

}  // namespace halfstep
