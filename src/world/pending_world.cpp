// Placeholder until the map screens and the exploration loop arrive: draws the area's tiles
// and leaves the loop at once.
#include "shell/exploration.h"
#include "shell/game.h"
#include "world/map_screen.h"

namespace halfstep {

void LoadMapScreen(Game& g) {
  auto record = g.data.ReadRecord("gamedata/zmap.map", 456, g.pos.Area);
  for (int row = 0; row < kMapRows; ++row) {
    for (int col = 0; col < kMapColumns; ++col) {
      std::size_t at = 2 * static_cast<std::size_t>(19 * row + col);
      g.map(col, row) = static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
    }
  }
  for (int col = 0; col < 18; ++col) {
    for (int row = 0; row < 11; ++row) {
      g.display.PutImage(17 * col, 17 * row, TileImage(g, g.map(col, row) - 1), PutMode::Copy);
    }
  }
}

void DrawWalker(Game&, int) {}
void ExplorationLoop(Game&) {}
void CycleWalkerLook(Game&) {}
void UndoBlockedStep(Game&) {}

}  // namespace halfstep
