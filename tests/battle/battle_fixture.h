// A battle on the headless host: a small world of plain ground, the battle files of a
// BattleData the test fills in, a party of three whose every value the test can change, and
// seeds that make the game's rolls come out as a test needs them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/battle.h"
#include "party/party_test_game.h"
#include "shell/game.h"
#include "support/battle_data.h"
#include "support/world_fixture.h"
#include "ui/chance.h"
#include "ui/screen_text.h"

namespace halfstep {

inline constexpr int kBattleArea = 10;  // outdoors: encounter record 10
inline constexpr int kBattleX = 10, kBattleY = 10;

// The first seed from which the generator's rolls satisfy `wanted`.
inline double SeedWhere(const std::function<bool(Chance&)>& wanted) {
  for (int seed = 1; seed < 1000000; ++seed) {
    Chance chance;
    chance.SeedRandom(seed);
    if (wanted(chance)) return seed;
  }
  ADD_FAILURE() << "no seed gives the rolls asked for";
  return 0;
}

class BattleTest : public testing::Test {
 protected:
  // Writes the files and starts a game with the party standing at (kBattleX, kBattleY) of
  // `area`; nothing of the battle has run yet.
  Game& Start(const std::string& keys = "", int area = kBattleArea) {
    AddBattleFiles(world, data);
    world.Area(area);
    session = world.Start(keys);
    Game& g = session->game;
    SetUpTestParty(g);
    for (int m = 1; m <= 3; ++m) {
      PartyMember& p = g.party[m];
      p.HP = p.MaxHP = 100;
      p.MP = p.MaxMP = 20;
      p.Agi = static_cast<std::int16_t>(40 - 10 * m);  // members 1, 2, 3, then the monsters
      p.OffMin = p.OffMax = 10;
      p.EXPNext = 50;
    }
    PlaceWalker(g, area, kBattleX, kBattleY);
    return g;
  }
  Game& game() { return session->game; }
  HeadlessHost& host() { return session->host; }

  // Runs a whole battle until it returns or the keys run out.
  void Battle(int fixedMonster = 0) {
    PlayUntilScriptEnds(game(), [&](Game& g) { RunBattle(g, fixedMonster); });
  }
  // Row r (1..25) of the screen as text, and the part of it from column c on.
  std::string Row(int r) const {
    return ScreenText(session->game.display.CurrentFrame()).substr((r - 1) * 41, 40);
  }
  std::string At(int r, int c) const { return Row(r).substr(c - 1); }
  int Pixel(int x, int y) const { return session->game.display.GetPixel(x, y); }
  // The colour of the first set pixel of text cell (r, c), 0 for an empty cell.
  int Ink(int r, int c) const {
    for (int y = 8 * (r - 1); y < 8 * r; ++y) {
      for (int x = 8 * (c - 1); x < 8 * c; ++x) {
        if (Pixel(x, y) != 0) return Pixel(x, y);
      }
    }
    return 0;
  }

  BattleData data;
  WorldFixture world;
  std::unique_ptr<WorldSession> session;
};

}  // namespace halfstep
