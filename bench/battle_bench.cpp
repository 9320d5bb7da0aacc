// A random battle from the encounter to the map, as a long headless play-through runs
// thousands of them: the shipped gamedata, a party of the first fields, and a scripted player
// that always fights the first monster still standing.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/battle.h"
#include "host/headless/headless_host.h"
#include "party/equipment.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "shell/tables.h"
#include "ui/font.h"
#include "world/map_screen.h"

namespace halfstep {
namespace {

constexpr int kFieldArea = 47;  // the fields outside the starting town
constexpr int kMenuColour = 151;
constexpr int kTargetColumn = 27;

// The player: A everywhere (Fight, the first target, every message), except that in the target
// menu the cursor goes down past the fallen.
class ScriptedParty : public HeadlessHost {
 public:
  ScriptedParty() : HeadlessHost({}) {}
  void Play(const Game& game) { game_ = &game; }
  long keys = 0;

  std::string PollKey() override {
    ++keys;
    int row = TargetCursorRow();
    if (row == 0 || game_->MonsterSlots[row - 17].HP > 0) return "a";
    return kKeyDown;
  }

 private:
  bool AsteriskAt(int row, int column) const {
    const Frame& frame = game_->display.CurrentFrame();
    const Glyph& star = FontGlyphs()['*'];
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        int pixel = frame.pixels[(8 * (row - 1) + dy) * kScreenWidth + 8 * (column - 1) + dx];
        bool dot = (star[dy] >> (7 - dx)) & 1;
        if (pixel != (dot ? kMenuColour : 0)) return false;
      }
    }
    return true;
  }
  // The row of the target menu's cursor, 0 when that menu is not open.
  int TargetCursorRow() const {
    for (int row = 18; row <= 20; ++row) {
      if (AsteriskAt(row, kTargetColumn)) return row;
    }
    return 0;
  }

  const Game* game_ = nullptr;
};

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
  ScriptedParty host;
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
  state.counters["keys"] = benchmark::Counter(host.keys, benchmark::Counter::kAvgIterations);
  state.counters["fallen"] = benchmark::Counter(fallen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halfstep
