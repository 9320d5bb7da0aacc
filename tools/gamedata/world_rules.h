// The walking rules the checks share: half-tile positions and the cells under them, the tile
// numbers with a role, the outdoor screen arrangement, and the first-match look-ups.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/lookup_records.h"
#include "data/map_file.h"
#include "gamedata_view.h"
#include "world/map_screen.h"

namespace halfstep {

inline constexpr int kMaxX = kLastStepX;  // walker X runs 0..34, Y 0..20
inline constexpr int kMaxY = kLastStepY;
// Walker positions on one screen.
inline constexpr int kPositions = (kMaxX + 1) * (kMaxY + 1);
inline constexpr int kKeepCoordinate = 80;  // a transition's V2 or V3 of 80 and above keeps it
inline constexpr int kLastOutdoorArea = 64;
inline constexpr int kFirstSafeArea = 134;
inline constexpr int kStartArea = 134;
inline constexpr int kStartX = 26, kStartY = 12;

inline constexpr int kDeepWater = 1, kShoal = 2, kChestTile = 7, kDoorTile = 14, kLandingTile = 22,
                     kDockTile = 24, kOpenedWayTile = 26, kLastTile = 28;

// The story's fixed places.
inline constexpr int kSceneArea = 65, kSceneEndX = 24, kSceneEndY = 18;
inline constexpr int kRocArea = 41, kRocX = 20, kRocY = 12, kRocTrigger = 145;
inline constexpr int kBoatArea = 46, kBoatX = 5, kBoatY = 11;
inline constexpr int kTrainerArea = 143, kBazaarArea = 144, kBazaarStore = 18;
inline constexpr int kTollArea = 136, kTollPassX = 26, kTollPassY = 13;
inline constexpr int kCoin = 71, kShard = 72, kCrown = 73;
inline constexpr int kLadyText = 163, kWitchText = 188;

struct Pos {
  int x = 0, y = 0;
  bool operator==(const Pos&) const = default;
  auto operator<=>(const Pos&) const = default;
};

// CellOf (world/map_screen.h), the game's own rule: the cell of a half-tile position is v / 2,
// ties to even, so -1 gives 0 and 35 gives 18.
bool OnScreen(Pos p);
// A step onto a tile below 14 is taken back.
inline bool Blocks(int tile) { return tile < kDoorTile; }
inline bool IsTransitionTile(int tile) {
  return tile == 15 || tile == 16 || tile == 17 || tile == 19 || tile == 20 || tile == 21;
}
inline bool IsPersonTile(int tile) { return tile >= 11 && tile <= 13; }
std::string TileName(int tile);
std::string PositionText(Pos p);
std::string CellText(int col, int row);

// The on-screen positions that stand on a cell.
std::vector<Pos> PositionsOnCell(int col, int row);

// The tile under a position (any position the game can produce), on the map of an area as
// the game draws it; area 65 with its opened way when `opened`.
int TileAt(const MapRecord& map, Pos p);
int TileAt(const GameView& view, int area, Pos p, bool opened);

// Walking off an outdoor screen: the new area, with `p` moved to its entry position.
int CrossScreenEdge(int area, Pos& p);

// Records of one look-up file by area, in file order, for first-match searches.
template <typename Record>
class Lookup {
 public:
  explicit Lookup(const std::vector<Record>* records) {
    if (!records) return;
    for (std::size_t i = 0; i < records->size(); ++i) {
      byArea_[(*records)[i].where.Area].push_back(static_cast<int>(i));
    }
    records_ = records;
  }
  // The first record holding the position, with its record number from 1; nothing if none.
  const Record* Find(int area, Pos p, int* number = nullptr) const {
    auto it = byArea_.find(area);
    if (it == byArea_.end()) return nullptr;
    for (int i : it->second) {
      const Record& r = (*records_)[static_cast<std::size_t>(i)];
      if (r.where.Holds(area, p.x, p.y)) {
        if (number) *number = i + 1;
        return &r;
      }
    }
    return nullptr;
  }

 private:
  const std::vector<Record>* records_ = nullptr;
  std::map<int, std::vector<int>> byArea_;
};

// Where a transition record sends the party from position `p`: V2 and V3 below 80 are the new
// coordinates, others keep the old ones.
Pos Destination(const TownRecord& r, Pos p);

}  // namespace halfstep
