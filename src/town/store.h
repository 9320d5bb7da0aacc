// A store behind a town door: the front that greets the party, the buy and sell screens, and the
// quantity box they share. A visit serves one choice; only the gold and the inventory change.
#pragma once

#include <cstdint>

namespace halfstep {

class Game;

enum class Trade { Buy, Sell };

// The store front of store number `store` (its record in both store files) with the keeper's
// portrait; called on a cleared screen.
void StoreFront(Game& g, int store, int portrait);
// The stock list: purchases repeat until the list is cancelled or an item is held 99 times.
void StoreBuy(Game& g, int store);
// The inventory with what the store pays: sales repeat until the list is cancelled.
void StoreSell(Game& g, int store);
// The quantity box: the chosen quantity, 0 when cancelled with S. Buying keeps held + n below
// 100; selling offers 0 to all of `held`.
int HowMany(Game& g, int held, std::int32_t unitPrice, Trade trade);
// The names and prices of the first `stockCount` entries of StockItem.
void StockList(Game& g, int stockCount);

}  // namespace halfstep
