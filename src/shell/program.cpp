#include "shell/program.h"

#include <array>
#include <cstdint>

#include "data/lookup_records.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "shell/title.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

// Every record starts as zero bytes, names included (a default name would be blanks), so an
// untouched record 0 is saved as zeros.
void ZeroRecords(Game& g) {
  constexpr std::array<std::uint8_t, PartyMember::kSize> kZeroMember{};
  constexpr std::array<std::uint8_t, StateBlock::kSize> kZeroState{};
  constexpr std::array<std::uint8_t, PositionBlock::kSize> kZeroPosition{};
  for (PartyMember& member : g.party) member = PartyMember::Decode(kZeroMember);
  g.state = StateBlock::Decode(kZeroState);
  g.pos = PositionBlock::Decode(kZeroPosition);
  g.BattleOutcome = 0;
}

}  // namespace

void RunProgram(Game& g, std::optional<double> seed) {
  ZeroRecords(g);
  g.chance.SeedRandom(seed ? *seed : g.display.ClockSeconds());
  g.display.InitScreen();
  g.display.LoadPalette(g.data);
  LoadItemTable(g);
  LoadSpellTables(g);
  LoadTileImages(g);
  CheckLookupFiles(g.data);  // a broken one is found now, not at the first door
  ShowTitle(g);
  TitleMenu(g);
}

}  // namespace halfstep
