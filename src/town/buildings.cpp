/*
 * Looks up the door under the walker, runs the matching inn, trainer, toll booth or store, and
 * then returns the party to the map. The position stays on the door during the whole visit,
 * because the choice of building and the inn's price depend on it.
 */
#include "town/buildings.h"

#include <optional>

#include "data/lookup_records.h"
#include "shell/game.h"
#include "town/inn.h"
#include "town/store.h"
#include "town/toll_booth.h"
#include "town/trainer.h"
#include "ui/portraits.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kBazaarKeeper = 24;
constexpr int kBazaarSecondKeeper = 25;

bool IsTollBoothDoor(const PositionBlock& p) { return p.Area == kTollArea && p.X > 28 && p.Y > 10; }

// The door record's 7th number names the store, its 8th the keeper's portrait (0: the inn).
void OpenBuilding(Game& g, const TownRecord& door) {
  // Tested first, so a door with portrait 0 is an inn even in the areas with fixed buildings.
  if (door.V3 == 0) {
    Inn(g);
  } else if (g.pos.Area == kBazaarArea) {
    DrawSprite(g, 30, 70, kBazaarSecondKeeper);
    StoreFront(g, kBazaarStore, kBazaarKeeper);
  } else if (g.pos.Area == kTrainerArea) {
    Trainer(g);
  } else if (IsTollBoothDoor(g.pos)) {
    TollBooth(g);
  } else {
    StoreFront(g, door.V2, door.V3);
  }
}

}  // namespace

void EnterBuilding(Game& g) {
  std::optional<TownRecord> door = FindTownRecord(g.data, g.pos.Area, g.pos.X, g.pos.Y);
  if (!door) return;
  g.display.ClearScreen();
  OpenBuilding(g, *door);
  // Must follow the visit and precede the redraw; a game saved at the inn therefore holds the
  // door's own position.
  ++g.pos.Y;
  LoadMapScreen(g);
}

}  // namespace halfstep
