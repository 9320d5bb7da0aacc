#include "party/level_up.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "data/rounding.h"
#include "party/equipment.h"
#include "party/limits.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

constexpr int kLastLevel = 99;
constexpr double kThresholdGrowth = 1.25;

// A gain of INT(Random x (levelWeight x Level + range)) + least.
struct Growth {
  double levelWeight, range;
  int least;
};

// The growth of MaxHP, MaxMP, Agi, Str and Mpow, in the order they are drawn, by the member's
// place in the party.
using GrowthProfile = std::array<Growth, 5>;
constexpr std::array<GrowthProfile, 3> kGrowth{{
    {{{1, 20, 5}, {0.5, 10, 5}, {0, 3, 3}, {0, 3, 2}, {0, 2, 1}}},
    {{{1, 25, 8}, {0.5, 15, 5}, {0, 2, 2}, {0, 4, 3}, {0, 2, 1}}},
    {{{1, 10, 5}, {0.5, 20, 9}, {0, 4, 1}, {0, 2, 1}, {0, 5, 4}}},
}};

constexpr std::array<const char*, 5> kGainLabels{
    "MaxHP raised: ", "MaxMP raised: ", "Agility raised: ", "Strength raised: ",
    "MagicPower raised: "};

int Gain(Game& g, const Growth& growth, int level) {
  double factor = growth.levelWeight * level + growth.range;
  return Int(static_cast<double>(g.chance.Random()) * factor) + growth.least;
}

std::int32_t Saturated32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void LevelUp(Game& g, int member) {
  Display& d = g.display;
  PartyMember& m = g.party[member];
  for (int row = 10; row <= 17; ++row) d.PrintAt(row, 7, std::string(30, ' '));
  d.PrintAt(10, 7, m.Name.Trimmed() + " gained a level");

  std::array<int, 5> gains{};
  const GrowthProfile& profile = kGrowth[member - 1];
  for (std::size_t i = 0; i < gains.size(); ++i) gains[i] = Gain(g, profile[i], m.Level);
  for (std::size_t i = 0; i < gains.size(); ++i) {
    d.MoveCursor(11 + static_cast<int>(i), 7);
    d.PrintText(kGainLabels[i]);
    d.PrintNumber(static_cast<std::int32_t>(gains[i]));
    d.EndLine();
  }
  // MaxHP and MaxMP have no limit of their own; they stop at the largest value they can hold.
  std::array<std::int16_t*, 5> fields{&m.MaxHP, &m.MaxMP, &m.Agi, &m.Str, &m.Mpow};
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = AddSaturated(*fields[i], gains[i]);

  m.EXP = Saturated32(static_cast<std::int64_t>(m.EXP) - m.EXPNext);
  m.EXPNext = RoundToInt32(m.EXPNext * kThresholdGrowth);
  if (m.Level < kLastLevel) ++m.Level;

  for (int k = 1; k <= 9; ++k) {
    if (m.LearnLevel[k] == m.Level) {
      d.PrintAt(16, 7, "Learned the spell: " + Spell(g, m.SpellId[k]).Name.Full());
    }
  }
  ClampStats(g);
  RecomputeCombatStats(g);
  WaitForCommandKey(g);
}

}  // namespace halfstep
