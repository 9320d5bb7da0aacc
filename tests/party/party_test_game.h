// A game with hand-made tables and party for the rules of the party's screens: no gamedata is
// read, so each test sets exactly the items, spells and members it needs.
#pragma once

#include <string>

#include "host/headless/headless_host.h"
#include "shell/game.h"
#include "ui/screen_text.h"

namespace halfstep {

// The colours of a new game and three members at level 1 with HP 50/100 and MP 10/40.
inline void SetUpTestParty(Game& g) {
  g.state.TitleColour = 113;
  g.state.TextColour = 123;
  g.state.BorderColour = 26;
  g.state.BorderStep = -1;
  const char* names[] = {"", "Aldo", "Brena", "Corwin"};
  for (int m = 1; m <= 3; ++m) {
    PartyMember& p = g.party[m];
    p.Name.Set(names[m]);
    p.Level = 1;
    p.MaxHP = 100;
    p.HP = 50;
    p.MaxMP = 40;
    p.MP = 10;
    p.PowerFactor = 1;
  }
}

// Item `id` with the given kind and power range.
inline void SetTestItem(Game& g, int id, const std::string& name, int kind, int powerMin,
                        int powerMax) {
  ItemDef& item = g.items[id];
  item.Name.Set(name);
  item.Kind = static_cast<std::int16_t>(kind);
  item.PowerMin = static_cast<std::int16_t>(powerMin);
  item.PowerMax = static_cast<std::int16_t>(powerMax);
}

// Inventory slot `slot` holding `quantity` of the item.
inline void HoldItem(Game& g, int slot, int item, int quantity) {
  g.state.InvId[slot] = static_cast<std::int16_t>(item);
  g.state.InvQty[slot] = static_cast<std::int16_t>(quantity);
}

struct PartyTestGame {
  explicit PartyTestGame(const std::string& keys = "")
      : host(ParseKeyScript(keys)), game(host, "") {
    game.display.InitScreen();
    SetUpTestParty(game);
  }
  void SetItem(int id, const std::string& name, int kind, int powerMin, int powerMax) {
    SetTestItem(game, id, name, kind, powerMin, powerMax);
  }
  void Hold(int slot, int item, int quantity) { HoldItem(game, slot, item, quantity); }
  // Row r (1..25) of the screen as text.
  std::string Row(int r) const {
    return ScreenText(game.display.CurrentFrame()).substr((r - 1) * 41, 40);
  }

  HeadlessHost host;
  Game game;
};

}  // namespace halfstep
