// A small town for the buildings' tests: portraits of one colour each, a store file of 18
// stores named by their numbers, a hand-made item table and a party of three, so each test sets
// only the doors, stock, gold and inventory it is about.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store_records.h"
#include "party/party_test_game.h"
#include "shell/tables.h"
#include "support/world_fixture.h"
#include "ui/image.h"
#include "ui/screen_text.h"

namespace halfstep {

inline constexpr int kTownArea = 134;
inline constexpr int kStoreCount = 18;
inline constexpr float kFixtureGold = 350;

// The fixture's items.
inline constexpr int kSword = 14;  // price 100
inline constexpr int kLamp = 15;   // price 50
inline constexpr int kRelic = 16;  // price 0: cannot be sold
inline constexpr int kJewel = 17;  // price 30000
inline constexpr int kCoin = 71;   // price 0

// Portrait n is a 40 x 40 square of colour PortraitColour(n).
inline int PortraitColour(int portrait);

class TownFixture {
 public:
  TownFixture();

  WorldFixture world;
  // Store n is entry n - 1; the files are written from these when the session starts.
  std::vector<StoreGreeting> greetings;
  std::vector<StoreStock> stocks;

  // A door record of area `area` covering (x1..x2, y1..y2).
  void AddDoor(int area, int x1, int y1, int x2, int y2, int store, int portrait) {
    world.AddLink(area, x1, y1, x2, y2, 0, store, portrait);
  }
  void SetStock(int store, std::vector<std::int16_t> items);

  // Writes every file and starts a game with the tables, the party, the colours and 350 gold;
  // the walker stands at (10, 10) of the town and the screen is cleared.
  std::unique_ptr<WorldSession> Start(const std::string& keys = "");
};

// Row r (1..25) of the screen as text, and the colour of the ink in text cell (row, column)
// (0 for an empty cell).
inline std::string Row(const Game& g, int row);
inline int InkAt(const Game& g, int row, int column);
// `length` characters of a row from column `column` (1..40).
inline std::string At(const Game& g, int row, int column, std::size_t length);
// Holds `quantity` of `item` in inventory slot `slot`.
inline void Hold(Game& g, int slot, int item, int quantity);
// Runs `visit`; true when it returned before the key script was used up.
inline bool Finishes(Game& g, const std::function<void(Game&)>& visit);

// Definitions.

namespace town_fixture {

inline constexpr int kPortraitSide = 40;
inline constexpr int kLastPortrait = 25;
inline constexpr std::size_t kDescriptionWidth = 32;

struct FixtureItem {
  int id;
  const char* name;
  std::int32_t price;
};
inline constexpr FixtureItem kItems[] = {{0, "nothing", 0},        {kSword, "Short Sword", 100},
                                         {kLamp, "Lamp", 50},      {kRelic, "Old Relic", 0},
                                         {kJewel, "Jewel", 30000}, {kCoin, "Monster Coin", 0},
                                         {20, "Filler", 10}};

inline std::vector<std::uint8_t> Portrait(int n) {
  std::vector<std::uint8_t> pixels(kPortraitSide * kPortraitSide,
                                   static_cast<std::uint8_t>(PortraitColour(n)));
  return MakeImageBlock(kPortraitSide, kPortraitSide, pixels);
}

// Item i's description lines read "item i, line 1" and "item i, line 2".
inline std::vector<std::uint8_t> Descriptions() {
  std::vector<std::uint8_t> bytes;
  for (int record = 1; record <= 2 * kItemCount + 1; ++record) {
    std::string line =
        "item " + std::to_string(record / 2) + ", line " + std::to_string(record % 2 + 1);
    line.resize(kDescriptionWidth, ' ');
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  return bytes;
}

template <typename Record>
inline std::vector<std::uint8_t> RecordFile(const std::vector<Record>& records) {
  std::vector<std::uint8_t> bytes(records.size() * Record::kSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].Encode(
        std::span<std::uint8_t, Record::kSize>(bytes.data() + i * Record::kSize, Record::kSize));
  }
  return bytes;
}

inline void SetUpGame(Game& g) {
  for (const FixtureItem& item : kItems) {
    g.items[item.id].Name.Set(item.name);
    g.items[item.id].Price = item.price;
  }
  SetUpTestParty(g);  // the party of the party's tests, a little worse off
  g.state.Gold = kFixtureGold;
  for (int m = 1; m <= 3; ++m) {
    PartyMember& p = g.party[m];
    p.HP = 40;
    p.MaxMP = 30;
    p.MP = 5;
    p.LearnLevel[10] = 52;
  }
}

}  // namespace town_fixture

inline int PortraitColour(int portrait) { return 60 + portrait; }

inline TownFixture::TownFixture() {
  world.Area(kTownArea);  // and every area below it
  for (int n = 0; n <= town_fixture::kLastPortrait; ++n)
    world.SetPortrait(n, town_fixture::Portrait(n));
  for (int n = 1; n <= kStoreCount; ++n) {
    StoreGreeting greeting;
    greeting.Heading.Set("Store " + std::to_string(n));
    greeting.Greeting[0].Set("Hello there,");
    greeting.Greeting[1].Set("come in and see");
    greeting.Greeting[2].Set("what I have.");
    greetings.push_back(greeting);
    StoreStock stock;
    stock.Title.Set("    STORE " + std::to_string(n));
    stock.FrameColour = 141;
    stock.FrameStep = 2;
    stocks.push_back(stock);
    SetStock(n, {kSword, kLamp, kJewel});
  }
}

inline void TownFixture::SetStock(int store, std::vector<std::int16_t> items) {
  StoreStock& stock = stocks.at(static_cast<std::size_t>(store - 1));
  stock.Items.fill(0);
  std::copy(items.begin(), items.end(), stock.Items.begin());
  stock.StockCount = static_cast<std::int16_t>(items.size());
}

inline std::unique_ptr<WorldSession> TownFixture::Start(const std::string& keys) {
  world.SetFile("storeyap.dat", town_fixture::RecordFile(greetings));
  world.SetFile("storemod.dat", town_fixture::RecordFile(stocks));
  world.SetFile("item.dsc", town_fixture::Descriptions());
  auto session = world.Start(keys);
  Game& g = session->game;
  g.display.InitScreen();
  town_fixture::SetUpGame(g);
  PlaceWalker(g, kTownArea, 10, 10);
  g.display.ClearScreen();  // as a door leaves it for the building
  return session;
}

inline std::string Row(const Game& g, int row) {
  return ScreenText(g.display.CurrentFrame()).substr(static_cast<std::size_t>(row - 1) * 41, 40);
}

inline std::string At(const Game& g, int row, int column, std::size_t length) {
  return Row(g, row).substr(static_cast<std::size_t>(column - 1), length);
}

inline int InkAt(const Game& g, int row, int column) {
  for (int y = 8 * (row - 1); y < 8 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) {
      if (int colour = g.display.GetPixel(x, y); colour != 0) return colour;
    }
  }
  return 0;
}

inline void Hold(Game& g, int slot, int item, int quantity) {
  g.state.InvId[slot] = static_cast<std::int16_t>(item);
  g.state.InvQty[slot] = static_cast<std::int16_t>(quantity);
}

inline bool Finishes(Game& g, const std::function<void(Game&)>& visit) {
  try {
    visit(g);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

}  // namespace halfstep
