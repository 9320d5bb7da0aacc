/*
 * Checks a gamedata set against the rules the game relies on and gathers each breach as a
 * violation. The files are first read into one view, whose tables are optional, and a check whose
 * table is absent is skipped. ExploreWorld then works out what the party can reach, which decides
 * the edges, battles and story points to look at. While the map and battle checks run, they note
 * the portraits and monsters that the data names, and the picture checks at the end use those
 * notes. Item, monster and area numbers are thus followed from the place that names them to the
 * file that must hold them.
 */
#include "check.h"

#include <algorithm>
#include <map>

#include "data/picture_files.h"
#include "data/rounding.h"
#include "ui/image.h"
#include "world_rules.h"

namespace halfstep {

namespace {

// Caps the reports of one loop. Further breaches are still counted but no longer added, so a
// wholly bad file does not flood the result.
constexpr int kMaxReportsPerKind = 12;
constexpr int kWalkerImages = 78;  // images 0..77 are drawn
constexpr int kLearnNumbers = 60;
constexpr int kChestCount = 25;
// Numbers left out of this list are not checked, so backend.dat may lack picture 11 but not
// picture 12, provided the file is long enough.
constexpr int kPicturesShown[] = {0, 1, 2, 3, 4, 5, 9, 10, 12};
// Portraits required whatever the data says; they are the starting content of portraits_.
constexpr int kGamePortraits[] = {0, 1, 2, 3, 22, 23, 24, 25};
constexpr int kScreenWidth = 320, kScreenHeight = 200;

// Ties an item found in a chest to the monster it brings in. monsterRecord counts from 1 while
// monster numbers count from 0, so {72, 1} means monster 0.
struct Guard {
  int item;
  int monsterRecord;
};
constexpr Guard kGuards[] = {{72, 1},  {33, 54}, {34, 52}, {35, 56},
                             {59, 51}, {69, 54}, {48, 53}, {73, 57}};

// Positions written compactly: "(5, 7), (6, 7)".
std::string PositionList(const std::vector<Pos>& positions) {
  std::string text;
  for (const Pos& p : positions) {
    text += (text.empty() ? "(" : ", (") + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  return text;
}

// "3..7" for a run of whole numbers.
std::string Runs(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // j runs to the end of the run that starts at i, and i = j then skips it. For 3, 4, 5, 9 this
    // writes "3..5, 9". The values must come in ascending order.
    std::size_t j = i;
    while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(values[i]);
    if (j > i) text += ".." + std::to_string(values[j]);
    i = j;
  }
  return text;
}

// Holds the view and the violations by reference, so both must outlive it. Maps and Battles must
// run before Pictures, because they fill portraits_ and monsters_, which Pictures reads.
class Checker {
 public:
  // A table that is absent from the view reaches its lookup as a null pointer. The cell checks
  // therefore test the view again before they report a position as having no record.
  Checker(const GameView& view, Violations& v)
      : view_(view),
        v_(v),
        town_(view.town ? &*view.town : nullptr),
        talk_(view.talk ? &*view.talk : nullptr),
        boxes_(view.boxes ? &*view.boxes : nullptr) {}

  void Tables();
  void Maps();
  void Edges(const Reach& reach);
  void Battles(const Reach& reach);
  void Pictures();
  void StoryPoints(const Reach& reach);

 private:
  void Palette();
  void ItemRoles();
  void Learn();
  void ChestItems();
  void Descriptions();
  void TileImages();
  void MonsterRecords();
  void AreaCells(int area);
  void TransitionCell(int area, int col, int row, bool opened);
  void DoorCell(int area, int col, int row);
  void PersonCell(int area, int col, int row);
  void ChestCell(int area, int col, int row);
  void Arrival(int record, int area, Pos from, const TownRecord& r, const std::string& how);
  void Building(int record, int area, Pos p, const TownRecord& r);
  void Store(int record, int area, Pos p, int store);
  void TextLines(int record, int area, Pos p, long long start, long long count);
  void Landing(const std::string& file, int record, int area, Pos p, const std::string& how);
  void UseRecord(int record, char use, int area, Pos p);
  void NameMonster(int number, const std::string& by);
  void Portrait(int n);
  bool Steppable(int area, Pos p, bool opened) const;
  int Tile(int area, Pos p, bool opened = false) const { return TileAt(view_, area, p, opened); }

  const GameView& view_;
  Violations& v_;
  Lookup<TownRecord> town_;
  Lookup<TalkRecord> talk_;
  Lookup<ChestBoxRecord> boxes_;
  // Grows with the portraits that Building finds behind doors. Being a set, it gives each portrait
  // a single check however many doors name it.
  std::set<int> portraits_{std::begin(kGamePortraits), std::end(kGamePortraits)};
  std::map<int, std::string> monsters_;  // monster numbers the data names, and who names them
  // The first use seen of each townchek.dat record: 'd' for a door, 't' for a transition or a
  // screen edge.
  std::map<int, char> recordUse_;
  std::map<std::string, int> reports_;
};

// ---- tables ----

void Checker::Tables() {
  Palette();
  ItemRoles();
  Learn();
  ChestItems();
  Descriptions();
  TileImages();
  MonsterRecords();
}

void Checker::Palette() {
  if (!view_.palette) return;
  const auto& numbers = *view_.palette;
  if (numbers.size() < static_cast<std::size_t>(kPaletteNumbers)) {
    v_.Add("mypal.pal", "holds " + std::to_string(numbers.size()) + " numbers; the game reads 771");
  }
  static const char* kChannels[] = {"red", "green", "blue"};
  int reported = 0;
  for (std::size_t i = 0; i < numbers.size() && i < static_cast<std::size_t>(kPaletteNumbers);
       ++i) {
    // Levels are rounded first, so the range test sees the whole number and not the fraction in
    // the file.
    int level = RoundToInt16(numbers[i]);
    if (level >= 0 && level <= kMaxLevel) continue;
    if (++reported > kMaxReportsPerKind) continue;
    // Triples count from 1 and entries wrap at 256. The last number, i = 770, is reported as
    // triple 257, entry 0, blue.
    v_.Add("mypal.pal", "triple " + std::to_string(i / 3 + 1) + " (entry " +
                            std::to_string((i / 3) % 256) + ") has " + kChannels[i % 3] +
                            " level " + std::to_string(level) + "; levels run 0..63");
  }
}

void Checker::ItemRoles() {
  if (!view_.items) return;
  const auto& items = *view_.items;
  // Ids index the table from 0 while records are reported from 1, hence id + 1 in the message.
  for (int id = 1; id <= 13; ++id) {
    if (items[id].Kind != kKindUsable) {
      v_.Add({"item.BSV", id + 1, 0, "",
              "item " + std::to_string(id) +
                  " works by its id as a usable item and needs kind 1, not " +
                  std::to_string(items[id].Kind)});
    }
  }
  for (int id = 30; id <= 32; ++id) {
    if (items[id].Kind != kKindWeapon) {
      v_.Add({"item.BSV", id + 1, 0, "",
              "item " + std::to_string(id) +
                  " has its effect in battle as a weapon and needs kind 2, not " +
                  std::to_string(items[id].Kind)});
    }
  }
  // Here the test is reversed: any kind from usable up to shield is wrong, and kinds outside that
  // range pass.
  for (int id = kCoin; id <= kCrown; ++id) {
    if (items[id].Kind >= kKindUsable && items[id].Kind <= kKindShield) {
      v_.Add({"item.BSV", id + 1, 0, "",
              "item " + std::to_string(id) +
                  " is a story item and must be neither used up nor worn; its kind " +
                  std::to_string(items[id].Kind) + " allows it"});
    }
  }
}

void Checker::Learn() {
  if (!view_.learn) return;
  const auto& numbers = *view_.learn;
  if (numbers.size() < static_cast<std::size_t>(kLearnNumbers)) {
    v_.Add("magic.dat", "holds " + std::to_string(numbers.size()) + " numbers; the game reads 60");
  }
  // Steps by 2 because the numbers come in pairs and only the first of each, the spell, is
  // checked. For i = 34 the message names member 2, slot 7.
  for (std::size_t i = 0; i < numbers.size() && i < static_cast<std::size_t>(kLearnNumbers);
       i += 2) {
    int spell = RoundToInt16(numbers[i]);
    if (spell < 0 || spell >= kSpellCount) {
      v_.Add("magic.dat", "member " + std::to_string(i / 20 + 1) + ", slot " +
                              std::to_string((i % 20) / 2) + ": spell " + std::to_string(spell) +
                              " does not exist (spells 0..19)");
    }
  }
}

void Checker::ChestItems() {
  if (!view_.chests) return;
  if (view_.chests->size() < static_cast<std::size_t>(kChestCount)) {
    v_.Add("tdata.dat",
           "holds " + std::to_string(view_.chests->size()) + " numbers; the game reads 25");
  }
  for (int k = 0; k < kChestCount; ++k) {
    int item = view_.ChestItem(k);
    if (item < 0 || item >= kItemCount) {
      v_.Add("tdata.dat", "chest " + std::to_string(k) + " holds item " + std::to_string(item) +
                              ", which does not exist (items 0..75)");
    }
  }
}

// Finds the highest item id that a chest, a stock or a monster drop can bring up, then asks for
// enough description records to cover it. Ids below that one are covered without being looked at.
void Checker::Descriptions() {
  int highest = kCoin;  // the coin can always come as a battle reward
  if (view_.chests) {
    for (int k = 0; k < kChestCount; ++k) highest = std::max(highest, view_.ChestItem(k));
  }
  if (view_.stocks) {
    for (const auto& s : *view_.stocks) {
      // The stock count comes straight from the file, so it is held to 0..7 before it limits the
      // loop over the item slots.
      for (int i = 0; i < std::clamp<int>(s.StockCount, 0, 7); ++i)
        highest = std::max<int>(highest, s.Items[i]);
    }
  }
  if (view_.monsters) {
    for (const auto& m : *view_.monsters) {
      if (m.DropChance1 > 0 || m.DropChance2 > 0) highest = std::max<int>(highest, m.DropItem);
    }
  }
  // An id past the last item is a fault of its own file and must not raise the number of records
  // asked for here.
  highest = std::min(highest, kItemCount - 1);
  // For item 10 this asks for 21 records, and for item 75, the last one, 151.
  auto needed = static_cast<std::size_t>(2 * highest + 1);
  if (view_.descriptionRecords < needed) {
    v_.Add("item.dsc", "holds " + std::to_string(view_.descriptionRecords) + " records; item " +
                           std::to_string(highest) +
                           ", which the game can show, needs records up to " +
                           std::to_string(needed));
  }
}

void Checker::TileImages() {
  if (!view_.tiles) return;
  const Bytes& payload = *view_.tiles;
  for (int k = 0; k < kWalkerImages; ++k) {
    std::size_t start = static_cast<std::size_t>(k) * kTileSlot;
    // Tests that the header and all 17 x 17 pixels lie inside the payload. The continue keeps the
    // header reads below away from an image that is cut off.
    if (start + kImageHeaderSize + kTilePixels * kTilePixels > payload.size()) {
      v_.Add({"ztiles.bsv", 0, 0, "",
              "tile image " + std::to_string(k) + " is missing: the payload ends at byte " +
                  std::to_string(payload.size())});
      continue;
    }
    auto block = std::span<const std::uint8_t>(payload).subspan(start, kTileSlot - 3);
    // The last test looks at the raw first two bytes, low byte first, which must form a multiple
    // of 8 whatever width ImageWidth reads from them.
    if (ImageWidth(block) != kTilePixels || ImageHeight(block) != kTilePixels ||
        (block[0] | (block[1] << 8)) % 8 != 0) {
      v_.Add({"ztiles.bsv", 0, 0, "",
              "tile image " + std::to_string(k) + " is " + std::to_string(ImageWidth(block)) +
                  " x " + std::to_string(ImageHeight(block)) + "; tile images are 17 x 17"});
    }
  }
}

void Checker::MonsterRecords() {
  if (!view_.monsters) return;
  // Walks every record, whether or not a battle uses it. Monster n sits in record n + 1, and the
  // messages give both numbers.
  for (std::size_t n = 0; n < view_.monsters->size(); ++n) {
    const MonsterRecord& m = (*view_.monsters)[n];
    int record = static_cast<int>(n) + 1;
    std::string who = "monster " + std::to_string(n) + " (" + m.Name.Trimmed() + ")";
    if (m.MaxHP <= 0) {
      v_.Add({"monsters.tat", record, 0, "",
              who + " has MaxHP " + std::to_string(m.MaxHP) + "; it must be above 0"});
    }
    if (m.Level >= 100) {
      v_.Add({"monsters.tat", record, 0, "",
              who + " has level " + std::to_string(m.Level) + "; levels are below 100"});
    }
    // A drop item matters only if one of the two chances is above 0; otherwise any number may
    // stand there.
    if ((m.DropChance1 > 0 || m.DropChance2 > 0) && (m.DropItem < 0 || m.DropItem >= kItemCount)) {
      v_.Add({"monsters.tat", record, 0, "",
              who + " drops item " + std::to_string(m.DropItem) +
                  ", which does not exist (items 0..75)"});
    }
  }
}

// ---- maps ----

bool Checker::Steppable(int area, Pos p, bool opened) const {
  // True if at least one of the four neighbours is free. A person or chest position closed in on
  // all sides cannot be stepped onto, so those checks ask for no record there.
  for (Pos d : {Pos{1, 0}, Pos{-1, 0}, Pos{0, 1}, Pos{0, -1}}) {
    Pos q{p.x + d.x, p.y + d.y};
    // The screen test comes first, so that no tile is looked up for a neighbour beyond the edge.
    if (OnScreen(q) && !Blocks(Tile(area, q, opened))) return true;
  }
  return false;
}

void Checker::Maps() {
  if (!view_.maps) return;
  if (view_.AreaCount() < kLastOutdoorArea) {
    v_.Add("zmap.map", "holds " + std::to_string(view_.AreaCount()) +
                           " areas; the outdoor world is areas 1..64");
  }
  if (!view_.HasArea(kStartArea)) v_.Add("zmap.map", "lacks area 134, where a new game starts");
  for (int area = 1; area <= view_.AreaCount(); ++area) {
    AreaCells(area);
    // Only the visible cells are searched for doors, people, chests and transitions, whereas
    // AreaCells checks the tile numbers of the full record.
    for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
      for (int col = 0; col < MapRecord::kVisibleColumns; ++col) {
        int t = view_.Map(area).Cell(col, row);
        if (IsTransitionTile(t)) TransitionCell(area, col, row, false);
        if (t == kDoorTile) DoorCell(area, col, row);
        if (IsPersonTile(t)) PersonCell(area, col, row);
        if (t == kChestTile) ChestCell(area, col, row);
      }
    }
  }
  // Record 0 in a violation means that no single record is at fault, as here, where the position
  // is fixed by the game and not by the data.
  if (view_.HasArea(kSceneArea)) {
    Pos end{kSceneEndX, kSceneEndY};
    Landing("zmap.map", 0, kSceneArea, end, "the scene of the opened way leaves the party");
  }
  if (view_.HasArea(kRocTrigger) && view_.HasArea(kRocArea)) {
    int t = Tile(kRocArea, {kRocX, kRocY});
    if (Blocks(t)) {
      v_.Add({"zmap.map", 0, kRocArea, PositionText({kRocX, kRocY}),
              "the flyer waits here once area 145 is entered, on " + TileName(t) +
                  ", where the party cannot stand"});
    }
  }
}

void Checker::AreaCells(int area) {
  // Counts afresh for each area, so one bad area does not use up the reports of the next.
  int reported = 0;
  const MapRecord& map = view_.Map(area);
  for (int row = 0; row < MapRecord::kRows; ++row) {
    for (int col = 0; col < MapRecord::kColumns; ++col) {
      int t = map.Cell(col, row);
      if (t >= 1 && t <= kLastTile) continue;
      if (++reported > kMaxReportsPerKind) continue;
      v_.Add({"zmap.map", 0, area, CellText(col, row),
              "tile " + std::to_string(t) + " is outside 1..28"});
    }
  }
}

void Checker::Landing(const std::string& file, int record, int area, Pos p,
                      const std::string& how) {
  // An off-screen position has no tile to test, so it is reported and the method ends. Callers
  // pass the file and record to blame, since the position may come from a record or from a
  // constant.
  if (!OnScreen(p)) {
    v_.Add({file, record, area, "", how + " at " + PositionText(p) + ", off the screen"});
    return;
  }
  int t = Tile(area, p);
  if (Blocks(t))
    v_.Add({file, record, area, PositionText(p), how + " on " + TileName(t) + ", which blocks"});
}

void Checker::UseRecord(int record, char use, int area, Pos p) {
  // emplace leaves an existing entry alone, so the first use stands. If record 5 was first met as
  // 'd', each later 't' is reported, and the entry stays 'd'.
  auto [it, fresh] = recordUse_.emplace(record, use);
  if (!fresh && it->second != use) {
    v_.Add({"townchek.dat", record, area, PositionText(p),
            "the record serves both a door and a transition; their rectangles must not overlap"});
  }
}

// Tests in the order that each step depends on: the target area must exist before its tile can be
// read, and the target must be on the screen before it is asked whether it blocks. The first
// failure ends the checks for this position.
void Checker::Arrival(int record, int area, Pos from, const TownRecord& r, const std::string& how) {
  UseRecord(record, 't', area, from);
  if (!view_.HasArea(r.V1)) {
    v_.Add({"townchek.dat", record, area, PositionText(from),
            how + " sends the party to area " + std::to_string(r.V1) + ", which zmap.map lacks"});
    return;
  }
  // The target depends on the position left as well as on the record, which is why callers check
  // every position and not just one for each record.
  Pos to = Destination(r, from);
  if (!OnScreen(to)) {
    v_.Add({"townchek.dat", record, area, PositionText(from),
            how + " sends the party to " + PositionText(to) + " of area " + std::to_string(r.V1) +
                ", off the screen"});
    return;
  }
  int t = Tile(r.V1, to);
  if (Blocks(t)) {
    v_.Add({"townchek.dat", record, area, PositionText(from),
            how + " lands the party in area " + std::to_string(r.V1) + " at " + PositionText(to) +
                ", on " + TileName(t) + ", which blocks"});
  }
}

void Checker::TransitionCell(int area, int col, int row, bool opened) {
  std::vector<Pos> uncovered;
  // The party's positions are finer than map cells, so one cell stands for several of them and
  // each needs a record. Those without one are gathered into a single violation for the cell.
  for (Pos p : PositionsOnCell(col, row)) {
    int number = 0;
    const TownRecord* r = town_.Find(area, p, &number);
    if (!r) {
      uncovered.push_back(p);
    } else {
      Arrival(number, area, p, *r, "the " + TileName(Tile(area, p, opened)));
    }
  }
  if (!uncovered.empty() && view_.town) {
    v_.Add({"townchek.dat", 0, area, CellText(col, row),
            "the " + TileName(Tile(area, uncovered.front(), opened)) + " has no record at " +
                PositionList(uncovered)});
  }
}

void Checker::Store(int record, int area, Pos p, int store) {
  // Stores count from 1, so store n is entry n - 1 in both tables. An absent table leaves its flag
  // false.
  bool greeting =
      view_.greetings && store >= 1 && static_cast<std::size_t>(store) <= view_.greetings->size();
  bool stock =
      view_.stocks && store >= 1 && static_cast<std::size_t>(store) <= view_.stocks->size();
  if (!greeting || !stock) {
    std::string lacking = !greeting && !stock
                              ? "storeyap.dat and storemod.dat lack"
                              : (!greeting ? "storeyap.dat lacks" : "storemod.dat lacks");
    // Reported only if both tables were read; otherwise one unread file would put a fault on every
    // door. The return below applies in both cases, so the stock is not read without its table.
    if (view_.greetings && view_.stocks) {
      v_.Add({"townchek.dat", record, area, PositionText(p),
              "the door names store " + std::to_string(store) + ", which " + lacking});
    }
    return;
  }
  const StoreStock& s = (*view_.stocks)[static_cast<std::size_t>(store - 1)];
  // The count limits the loop below, so a value outside 1..7 must end the check before any slot is
  // read.
  if (s.StockCount < 1 || s.StockCount > kStockSlots) {
    v_.Add({"storemod.dat", store, 0, "",
            "store " + std::to_string(store) + " has stock count " + std::to_string(s.StockCount) +
                "; it must be 1..7"});
    return;
  }
  for (int i = 0; i < s.StockCount; ++i) {
    if (s.Items[i] < 0 || s.Items[i] >= kItemCount) {
      v_.Add({"storemod.dat", store, 0, "",
              "store " + std::to_string(store) + " sells item " + std::to_string(s.Items[i]) +
                  ", which does not exist"});
    }
  }
}

void Checker::Building(int record, int area, Pos p, const TownRecord& r) {
  UseRecord(record, 'd', area, p);
  // The branches run from special to ordinary, and their order matters. A V3 of 0 wins in every
  // area and needs portrait 3, without any store being checked.
  if (r.V3 == 0) {
    portraits_.insert(3);
  } else if (area == kBazaarArea) {
    // Doors in this area all lead to one fixed store, so V2 is not consulted.
    Store(record, area, p, kBazaarStore);
  } else if (area == kTrainerArea) {
  } else if (area == kTollArea && p.x > 28 && p.y > 10) {
    // Only doors in this corner of the area act as the toll booth; its other doors fall through to
    // the ordinary store below. The party comes out one position lower, hence the + 1.
    Landing("townchek.dat", record, kTollArea, {kTollPassX, kTollPassY + 1},
            "passing the toll booth puts the party");
  } else {
    Store(record, area, p, r.V2);
    // V3 is added without a range test; Portrait reports a number outside 0..75 later.
    portraits_.insert(r.V3);
  }
}

void Checker::DoorCell(int area, int col, int row) {
  std::vector<Pos> uncovered;
  for (Pos p : PositionsOnCell(col, row)) {
    int number = 0;
    const TownRecord* r = town_.Find(area, p, &number);
    if (!r) {
      uncovered.push_back(p);
      continue;
    }
    Building(number, area, p, *r);
    // Leaving moves the party one position down, so the place below each covered door position
    // must be on the screen and free.
    Landing("townchek.dat", number, area, {p.x, p.y + 1}, "leaving the building puts the party");
  }
  if (!uncovered.empty() && view_.town) {
    v_.Add({"townchek.dat", 0, area, CellText(col, row),
            "the door has no record at " + PositionList(uncovered)});
  }
}

void Checker::TextLines(int record, int area, Pos p, long long start, long long count) {
  // The last record shown is counted in: start 160 with count 3 gives 160..162. The wide type
  // keeps the sum from wrapping.
  long long last = start + count - 1;
  if (start < 1 || last > static_cast<long long>(view_.textRecords)) {
    v_.Add({"talk.dat", record, area, PositionText(p),
            "shows text records " + std::to_string(start) + ".." + std::to_string(last) +
                ", but text.dat holds records 1.." + std::to_string(view_.textRecords)});
  }
}

void Checker::PersonCell(int area, int col, int row) {
  std::vector<Pos> uncovered;
  for (Pos p : PositionsOnCell(col, row)) {
    if (!Steppable(area, p, false)) continue;
    int number = 0;
    const TalkRecord* r = talk_.Find(area, p, &number);
    if (!r) {
      uncovered.push_back(p);
      continue;
    }
    // A count below 1 would give a range that ends before it starts, so it is reported here and
    // TextLines is not called.
    if (r->Count < 1) {
      v_.Add({"talk.dat", number, area, PositionText(p),
              "Count is " + std::to_string(r->Count) + "; at least 1 line is needed"});
      continue;
    }
    TextLines(number, area, p, r->Start, r->Count);
    // Two conversations show more text than their record names. This one also needs 160..162 and
    // 173..177, and the one below needs as many lines again from record 192 on.
    if (r->Start == kLadyText) {
      TextLines(number, area, p, 160, 3);
      TextLines(number, area, p, 173, 5);
    }
    if (r->Start == kWitchText) TextLines(number, area, p, 192, r->Count);
  }
  if (!uncovered.empty() && view_.talk) {
    v_.Add({"talk.dat", 0, area, CellText(col, row),
            "the person has no record at " + PositionList(uncovered)});
  }
}

void Checker::ChestCell(int area, int col, int row) {
  std::vector<Pos> uncovered;
  for (Pos p : PositionsOnCell(col, row)) {
    if (!Steppable(area, p, false)) continue;
    int number = 0;
    const ChestBoxRecord* r = boxes_.Find(area, p, &number);
    if (!r) {
      uncovered.push_back(p);
      continue;
    }
    // Rounded before the range test, because the rounded number is what picks the chest. A number
    // outside 0..24 ends the check here, since no item can be looked up for it.
    int k = RoundToInt16(r->Chest);
    if (k < 0 || k >= kChestCount) {
      v_.Add({"tbox.dat", number, area, PositionText(p),
              "chest number " + std::to_string(k) + " is outside 0..24"});
      continue;
    }
    int item = view_.ChestItem(k);
    // A guarded item makes its monster one that the data names, so Pictures will ask for the
    // monster's record and picture. Item 72, for instance, names monster 0.
    for (const Guard& g : kGuards) {
      if (g.item == item) {
        NameMonster(g.monsterRecord - 1,
                    "chest " + std::to_string(k) + " (item " + std::to_string(item) + ")");
      }
    }
  }
  if (!uncovered.empty() && view_.boxes) {
    v_.Add({"tbox.dat", 0, area, CellText(col, row),
            "the chest has no record at " + PositionList(uncovered)});
  }
}

void Checker::Edges(const Reach& reach) {
  if (!view_.maps || !view_.town) return;
  struct Edge {
    const char* name;
    bool vertical;  // runs along Y
    int fixed;      // the coordinate off the screen
    int inside;     // the coordinate of the cells next to it
  };
  const Edge kEdges[] = {{"left", true, -1, 0},
                         {"right", true, kMaxX + 1, kMaxX},
                         {"top", false, -1, 0},
                         {"bottom", false, kMaxY + 1, kMaxY}};
  for (int area : reach.areas) {
    // Only areas that can be reached and that lie past the outdoor ones need records for leaving
    // the screen.
    if (area <= kLastOutdoorArea) continue;
    for (const Edge& e : kEdges) {
      std::vector<int> uncovered;
      for (int i = 0; i <= (e.vertical ? kMaxY : kMaxX); ++i) {
        // inner is the last position on the screen and off the one just beyond it. The record's
        // rectangle has to cover off, so it must take in -1 or one past the maximum.
        Pos inner = e.vertical ? Pos{e.inside, i} : Pos{i, e.inside};
        Pos off = e.vertical ? Pos{e.fixed, i} : Pos{i, e.fixed};
        bool opened = reach.sceneReached && area == kSceneArea;
        // Skips positions the party cannot stand on. One that is blocked at first still counts if
        // the scene has been reached and the opened map clears it.
        if (Blocks(Tile(area, inner, false)) && !(opened && !Blocks(Tile(area, inner, true))))
          continue;
        int number = 0;
        const TownRecord* r = town_.Find(area, off, &number);
        if (!r) {
          uncovered.push_back(i);
        } else {
          Arrival(number, area, off, *r, std::string("leaving by the ") + e.name + " edge");
        }
      }
      if (!uncovered.empty()) {
        v_.Add({"townchek.dat", 0, area, "",
                std::string("leaving by the ") + e.name + " edge at " + (e.vertical ? "Y " : "X ") +
                    Runs(uncovered) + " has no record"});
      }
    }
  }
}

// ---- battles and pictures ----

void Checker::NameMonster(int number, const std::string& by) { monsters_.emplace(number, by); }

void Checker::Battles(const Reach& reach) {
  if (!view_.encounters) return;
  // Checks that one encounter record exists and is not empty, then names its monsters. Records
  // count from 1, and why ends the message with the area that needs the record.
  auto need = [&](int record, const std::string& why) {
    if (record < 1 || static_cast<std::size_t>(record) > view_.encounters->size()) {
      v_.Add({"encountr.mon", record, 0, "", "is missing; " + why});
      return;
    }
    const EncounterRecord& e = (*view_.encounters)[static_cast<std::size_t>(record - 1)];
    if (e == EncounterRecord{}) {
      v_.Add({"encountr.mon", record, 0, "", "is empty; " + why});
      return;
    }
    for (int i = 0; i < kEncounterEntries; ++i) {
      // Entry 0 counts even with a chance of 0; the other entries count only if their chance is
      // above 0.
      if (i == 0 || e.MonsterChance[i] > 0) {
        NameMonster(e.MonsterNumber[i], "encountr.mon record " + std::to_string(record));
      }
    }
  };
  // An area's encounter record has the area's own number. Battles on deep water use a second
  // record, a fixed offset further on.
  for (int area : reach.battleAreas) need(area, "battles happen in area " + std::to_string(area));
  for (int area : reach.deepWaterAreas) {
    need(area + EncounterRecord::kDeepWaterOffset,
         "battles on deep water happen in area " + std::to_string(area));
  }
}

void Checker::Portrait(int n) {
  std::string who = "portrait " + std::to_string(n);
  if (n < 0 || n >= kPortraitLimit) {
    v_.Add({"sprites.dat", 0, 0, "", who + " is named, but portraits run 0..75"});
    return;
  }
  // Reads view_.portraits without testing it, so the caller must have done so. The tests go from
  // the slot's place in the file to its header and then its pixels, and the first failure of these
  // ends the check.
  std::size_t start = static_cast<std::size_t>(n) * kPortraitSlot;
  if (start + kPortraitSlot > view_.portraits->size()) {
    v_.Add({"sprites.dat", 0, 0, "",
            who + " is missing: the file holds " +
                std::to_string(view_.portraits->size() / kPortraitSlot) + " portraits"});
    return;
  }
  auto slot = std::span<const std::uint8_t>(*view_.portraits).subspan(start, kPortraitSlot);
  int w = ImageWidth(slot), h = ImageHeight(slot);
  if (w == 0 || h == 0) {
    v_.Add({"sprites.dat", 0, 0, "", who + " is empty"});
    return;
  }
  // The area counts, not the sides: 40 x 43 is 1720 pixels and fits, while 42 x 42 is 1764 and
  // does not.
  if (static_cast<std::size_t>(w) * h > kPortraitMaxPixels) {
    v_.Add({"sprites.dat", 0, 0, "",
            who + " is " + std::to_string(w) + " x " + std::to_string(h) +
                ", more than its slot holds (1724 pixels)"});
    return;
  }
  // Where the game draws the portrait; some numbers have a place of their own, and portrait 0 has
  // two. At (200, 130) it can be at most 120 wide and 70 high, and touching the screen's edge is
  // allowed.
  std::vector<Pos> places{{30, 30}};
  if (n == 0) places = {{30, 30}, {200, 130}};
  if (n == 1) places = {{30, 82}};
  if (n == 2) places = {{30, 141}};
  if (n == 23 || n == 25) places = {{30, 70}};
  for (Pos at : places) {
    if (at.x + w > kScreenWidth || at.y + h > kScreenHeight) {
      v_.Add({"sprites.dat", 0, 0, "",
              who + " is " + std::to_string(w) + " x " + std::to_string(h) +
                  " and does not fit the screen where it is drawn at (" + std::to_string(at.x) +
                  ", " + std::to_string(at.y) + ")"});
    }
  }
}

void Checker::Pictures() {
  if (view_.portraits) {
    for (int n : portraits_) Portrait(n);
  }
  if (view_.pictures) {
    for (int n : kPicturesShown) {
      // Asks only for the picture's own bytes after its start, not for a full stride, so the last
      // picture may end the file.
      if (static_cast<std::size_t>(n) * kPictureStride + kPictureSize > view_.pictures->size()) {
        v_.Add({"backend.dat", 0, 0, "",
                "picture " + std::to_string(n) + ", which the game shows, is missing"});
      }
    }
  }
  if (view_.backgrounds && view_.backgrounds->size() < kBackgroundCount * kBackgroundSize) {
    v_.Add({"back.dat", 0, 0, "",
            "holds " + std::to_string(view_.backgrounds->size() / kBackgroundSize) +
                " whole backgrounds; the battles use 0..11"});
  }
  for (const auto& [n, by] : monsters_) {
    // -1 stands for a monster table that was not read. The test for missing records is then left
    // out, but the pictures are still checked.
    int count = view_.monsters ? static_cast<int>(view_.monsters->size()) : -1;
    if (count >= 0 && (n < 0 || n >= count)) {
      v_.Add({"monsters.tat", 0, 0, "",
              "monster " + std::to_string(n) + ", named by " + by +
                  ", is missing: the file holds monsters 0.." + std::to_string(count - 1)});
      continue;
    }
    // With no monster table a negative number gets this far, and it must not be turned into an
    // unsigned offset.
    if (!view_.monsterPictures || n < 0) continue;
    std::size_t start = static_cast<std::size_t>(n) * kMonsterPictureSize;
    // The length is tested before the pixels are scanned, so the range given to all_of stays
    // inside the file.
    if (start + kMonsterPictureSize > view_.monsterPictures->size()) {
      v_.Add({"monster.dat", 0, 0, "",
              "the picture of monster " + std::to_string(n) + ", named by " + by + ", is missing"});
    } else if (std::all_of(view_.monsterPictures->begin() + static_cast<std::ptrdiff_t>(start),
                           view_.monsterPictures->begin() +
                               static_cast<std::ptrdiff_t>(start + kMonsterPictureSize),
                           [](std::uint8_t p) { return p == 0; })) {
      v_.Add({"monster.dat", 0, 0, "",
              "the picture of monster " + std::to_string(n) + ", named by " + by +
                  ", is empty (colour 0 throughout)"});
    }
  }
}

void Checker::StoryPoints(const Reach& reach) {
  for (const StoryPoint& point : reach.points) {
    // ExploreWorld has already set reached; a point that is still unreached becomes a violation at
    // its own file and place.
    if (!point.reached)
      v_.Add({point.file, 0, point.area, point.where, point.what + " cannot be reached"});
  }
}

}  // namespace

CheckResult CheckGamedata(const FileSet& gamedata) {
  CheckResult result;
  GameView view = ReadGameView(gamedata, result.violations);
  Checker checker(view, result.violations);
  checker.Tables();
  // The reach has to be known before Edges, Battles and StoryPoints, which take it as their input.
  // Maps does not use it and checks every area, reachable or not.
  result.reach = ExploreWorld(view, result.violations);
  checker.Maps();
  checker.Edges(result.reach);
  checker.Battles(result.reach);
  checker.Pictures();
  checker.StoryPoints(result.reach);
  return result;
}

}  // namespace halfstep
