// The player in battle: a command for each member's turn, its spell, item and target, and a
// key for every message.
#include "app/autoplay/brain.h"
#include "app/autoplay/screen.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

constexpr int kMessageTop = 17, kMessageBottom = 20;
constexpr int kMostMenuKeys = 90;

}  // namespace

bool Brain::BattleShowing(const Screen& screen) const {
  // The party panel: the three names on rows 22 to 24 (the heading above them shares its
  // cells with the separator line).
  const Game& g = G();
  for (int m = 1; m <= 3; ++m) {
    if (!screen.Has(21 + m, 2, g.party[m].Name.Full())) return false;
  }
  return true;
}

BattleMonsters Brain::Monsters() const {
  const Game& g = G();
  BattleMonsters monsters;
  monsters.slots = std::span<const MonsterRecord>(g.MonsterSlots);
  monsters.count = g.MonsterCount;
  monsters.noEscape = g.MonsterSlots[1].NoEscape == 1;
  return monsters;
}

bool Brain::GuardianFight() const {
  BattleMonsters monsters = Monsters();
  return monsters.count == 1 && monsters.noEscape;
}

std::optional<std::string> Brain::BattleKey(const Screen& screen) {
  if (screen.Has(5, 5, "You played hard")) return kA;
  if (screen.Has(5, 8, "You defeated the enemy!")) return kA;
  if (!BattleShowing(screen)) return std::nullopt;
  Game& g = G();
  int member = g.BattleActor;
  if (screen.Has(17, 28, "Targets")) {
    int at = screen.CursorRow(27, 18, 20);
    if (at == 0 || !pending_) return kS;
    return CursorKey(at, 17 + pending_->target);
  }
  if (int at = screen.CursorRow(10, kMessageTop, kMessageBottom)) {
    if (!pending_ || member < 1 || member > 3) return kS;
    // A spell or item the list never shows: back out and strike instead.
    if (++menuDowns_ > kMostMenuKeys) {
      refused_ = pending_;
      pending_.reset();
      return kS;
    }
    if (pending_->command == BattleChoice::Magic) {
      const PartyMember& m = g.party[member];
      std::string name = Spell(g, m.SpellId[pending_->slot]).Name.Full();
      int row = screen.RowOfName(kMessageTop, kMessageBottom, 11, name);
      return row ? CursorKey(at, row) : kKeyDown;
    }
    if (pending_->command == BattleChoice::Item) {
      std::string name = Item(g, g.state.InvId[pending_->slot]).Name.Trimmed();
      int row = screen.RowOfName(kMessageTop, kMessageBottom, 14, name);
      return row ? CursorKey(at, row) : kKeyDown;
    }
    return kS;
  }
  if (screen.RowHas(kMessageTop, "'s turn to attack") && member >= 1 && member <= 3) {
    int at = screen.CursorRow(7, kMessageTop, kMessageBottom);
    if (at == 0) return kA;
    if (!pending_ || at == kMessageTop) {
      menuDowns_ = 0;
      pending_ = ChooseBattleAction(g, member, Monsters(), retreating_);
      if (refused_ && refused_->command == pending_->command && refused_->slot == pending_->slot)
        pending_ = BattleChoice{BattleChoice::Fight, 0, 1};
    }
    return CursorKey(at, kMessageTop - 1 + pending_->command);
  }
  return kA;
}

}  // namespace halfstep
