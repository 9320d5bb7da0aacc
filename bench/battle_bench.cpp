// A random battle from the encounter to the map, as a long headless play-through runs
// thousands of them: the shipped gamedata, a party of the first fields and the scripted player
// of the tests.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "party/equipment.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "shell/tables.h"
#include "support/scripted_player.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

constexpr int kFieldArea = 47;  // the fields outside the starting town

// A new party with the first town's weapons, standing in the fields.
void ReadyParty(Game& g) {
  LoadItemTable(g);
  LoadSpellTables(g);
  LoadTileImages(g);
  StartNewGame(g);
  const int weapons[] = {0, 15, 16, 14};  // Short Sword, Hand Axe, Oak Staff
  for (int m = 1; m <= 3; ++m) g.party[m].Weapon = static_cast<std::int16_t>(weapons[m]);
  RecomputeCombatStats(g);
  g.pos.Area = kFieldArea;
  g.pos.X = g.pos.DrawnX = 16;
  g.pos.Y = g.pos.DrawnY = 12;
  LoadMapScreen(g);
}

void BM_RandomBattle(benchmark::State& state) {
  ScriptedPlayer host;
  Game g(host, HALFSTEP_GAMEDATA_DIR);
  host.Play(g);
  g.chance.SeedRandom(1);
  ReadyParty(g);
  const auto party = g.party;
  const StateBlock start = g.state;
  int won = 0, fallen = 0;
  for (auto _ : state) {
    // Every battle meets the same fresh party.
    g.party = party;
    g.state = start;
    RunBattle(g, 0);
    won += g.BattleOutcome == 2;
    fallen += g.BattleOutcome == 3;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
  state.counters["fallen"] = benchmark::Counter(fallen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halfstep
