// A player for whole battles on the headless host. It reads the screen to see which menu
// waits and answers as a careful player would: a member heals the most wounded when someone is
// low, Keili casts her strongest attack while her magic lasts, and everyone else fights the
// first monster still standing. Every other wait is closed with A.
#pragma once

#include <string>

#include "host/headless/headless_host.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/font.h"

namespace halfstep {

class ScriptedPlayer : public HeadlessHost {
 public:
  ScriptedPlayer() : HeadlessHost({}) {}
  void Play(const Game& game) { g_ = &game; }

  std::string PollKey() override {
    if (int row = StarRow(kTargetColumn, 18, 20)) return Move(row, 17 + TargetNumber());
    if (int row = StarRow(kCommandColumn, 17, 20); row != 0 && CommandWaits()) {
      intent_ = Plan();
      return Move(row, intent_.slot < 0 ? 17 : 18);
    }
    if (int row = StarRow(kListColumn, 17, 20)) return Move(row, 17 + intent_.slot);
    return "a";
  }

 private:
  static constexpr int kCommandColumn = 7, kListColumn = 10, kTargetColumn = 27;
  static constexpr double kLow = 0.45;

  // A spell slot 0..3 and whether it is cast on a member, or slot -1 to fight.
  struct Intent {
    int slot = -1;
    bool onMember = false;
  };

  // Whether text cell (row, column) shows character c in one colour over colour 0. Asked a
  // dozen times a key, in a build without optimisation: plain pointers keep it quick.
  bool Shows(int row, int column, char c) const {
    const std::uint8_t* line = g_->display.CurrentFrame().pixels.data() +
                               (8 * (row - 1)) * kScreenWidth + 8 * (column - 1);
    const std::uint8_t* bits = FontGlyphs()[static_cast<unsigned char>(c)].data();
    int ink = -1;
    for (int dy = 0; dy < 8; ++dy, line += kScreenWidth) {
      for (int dx = 0; dx < 8; ++dx) {
        int pixel = line[dx];
        if (!((bits[dy] << dx) & 0x80)) {
          if (pixel != 0) return false;
        } else if (pixel == 0 || (ink >= 0 && pixel != ink)) {
          return false;
        } else {
          ink = pixel;
        }
      }
    }
    return true;
  }
  bool Shows(int row, int column, const std::string& text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!Shows(row, column + static_cast<int>(i), text[i])) return false;
    }
    return true;
  }
  int StarRow(int column, int first, int last) const {
    for (int row = first; row <= last; ++row) {
      if (Shows(row, column, '*')) return row;
    }
    return 0;
  }
  // The acting member's banner stands in the message area only while the command menu waits.
  bool CommandWaits() const {
    int m = g_->BattleActor;
    if (m < 1 || m > 3) return false;
    std::string banner = g_->party[m].Name.Trimmed() + "'s turn to attack";
    return Shows(17, 9, banner);
  }
  static std::string Move(int row, int wanted) {
    if (row < wanted) return kKeyDown;
    if (row > wanted) return kKeyUp;
    return "a";
  }

  // The living member with the smallest share of hit points, 0 when all are fallen.
  int MostWounded(double& share) const {
    int wounded = 0;
    share = 2;
    for (int m = 1; m <= 3; ++m) {
      const PartyMember& p = g_->party[m];
      double s = p.MaxHP > 0 ? static_cast<double>(p.HP) / p.MaxHP : 1;
      if (p.HP > 0 && s < share) {
        share = s;
        wounded = m;
      }
    }
    return wounded;
  }

  // The known, affordable slot 0..3 of the strongest spell on one side, -1 for none.
  int StrongestSpell(const PartyMember& actor, int side) const {
    int best = -1, power = 0;
    for (int k = 0; k <= 3; ++k) {
      const SpellDef& spell = Spell(*g_, actor.SpellId[k]);
      bool fits = side == 0 ? actor.SpellId[k] <= 3 && spell.Scope == 1 : spell.TargetSide != 0;
      if (actor.LearnLevel[k] > actor.Level || spell.Cost > actor.MP || !fits) continue;
      if (spell.TargetSide == side && spell.PowerMax > power) {
        best = k;
        power = spell.PowerMax;
      }
    }
    return best;
  }

  Intent Plan() const {
    const PartyMember& actor = g_->party[g_->BattleActor];
    double share = 0;
    wounded_ = MostWounded(share);
    if (share < kLow) {
      if (int heal = StrongestSpell(actor, 0); heal >= 0) return {heal, true};
    }
    if (g_->BattleActor == 3) {
      if (int attack = StrongestSpell(actor, 1); attack >= 0) return {attack, false};
    }
    return {};
  }

  int TargetNumber() const {
    if (intent_.onMember) return wounded_;
    for (int slot = 1; slot <= g_->MonsterCount; ++slot) {
      if (g_->MonsterSlots[slot].HP > 0) return slot;
    }
    return 1;
  }

  const Game* g_ = nullptr;
  Intent intent_;
  mutable int wounded_ = 0;
};

}  // namespace halfstep
