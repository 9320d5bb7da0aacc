#include "shell/program.h"

#include "shell/game.h"
#include "shell/tables.h"
#include "shell/title.h"
#include "world/map_screen.h"

namespace halfstep {

void RunProgram(Game& g, std::optional<double> seed) {
  g.chance.SeedRandom(seed ? *seed : g.display.ClockSeconds());
  g.display.InitScreen();
  g.display.LoadPalette(g.data);
  LoadItemTable(g);
  LoadSpellTables(g);
  LoadTileImages(g);
  ShowTitle(g);
  TitleMenu(g);
}

}  // namespace halfstep
