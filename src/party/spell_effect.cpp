/*
 * Resolves a party spell from a caster's slot to its effect on HP or PowerFactor. SpellEffect
 * looks up the spell, prints the heading in battle, and lets SpellRefused stop a cast that does
 * not fit before anything changes. A healing cast then goes through SpellAmount, RestoreHP and
 * ClampStats, and the result is shown as redrawn vitals in the field or as message lines in
 * battle.
 */
#include "party/spell_effect.h"

#include <algorithm>
#include <string>

#include "data/rounding.h"
#include "party/limits.h"
#include "party/party_column.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

int ChosenSpell(Game& g, int caster, int choice) {
  // Choices are held to the slots that exist: 0 and 1 both read slot 0, and a choice past the end
  // reads the last slot.
  return MemberAt(g, caster).SpellId[std::clamp(choice - 1, 0, kSpellSlots - 1)];
}

void PrintBattleHeading(Game& g, int caster, const SpellDef& spell, int target) {
  Display& d = g.display;
  d.FillRect(58, 127, 298, 159, 0);
  d.PrintAt(17, 9, MemberAt(g, caster).Name.Trimmed() + " cast " + spell.Name.Trimmed());
  d.MoveCursor(18, 9);
  d.PrintText("on ");
  if (spell.Scope == 1) {
    d.PrintText(MemberAt(g, target).Name.Trimmed());
    d.EndLine();
  } else {
    d.PrintText("everyone");  // the line stays open for the outcome
  }
}

// Revives are refused on the living (HP above 0) and single heals on the fallen (HP exactly 0).
// Answers whether refused.
bool SpellRefused(Game& g, int spell, int target, UseMode mode) {
  Display& d = g.display;
  std::string name = MemberAt(g, target).Name.Trimmed();
  int hp = MemberAt(g, target).HP;
  if ((spell == kReviveSpellA || spell == kReviveSpellB) && hp > 0) {
    if (mode == UseMode::Field) {
      d.PrintAt(9, 11, "I'm not dead");
    } else {
      d.PrintAt(19, 9, "but " + name + " is still alive");
    }
    return true;
  }
  if (spell < kFirstPartyWideHeal && hp == 0) {
    if (mode == UseMode::Field) {
      d.PrintAt(9, 11, "Cant heal the dead");
    } else {
      d.PrintAt(19, 9, "but " + name + " is dead");
    }
    return true;
  }
  return false;
}

void PrintBattleOutcome(Game& g, int spell, const SpellDef& def, int target, int amount) {
  Display& d = g.display;
  std::string name = MemberAt(g, target).Name.Trimmed();
  if (def.Scope == 0) {
    d.PrintText(" and everyone");
    d.EndLine();
    d.PrintAt(19, 9, spell == kFirstPartyWideHeal ? "recovers slightly" : "recovers greatly");
  } else if (spell == kReviveSpellA || spell == kReviveSpellB) {
    d.PrintAt(19, 9, name + " awakes and");
    d.MoveCursor(20, 9);
    d.PrintText("regains ");
    d.PrintNumber(static_cast<std::int32_t>(amount));
    d.PrintText(" life");
    d.EndLine();
    DrawSeparatorLine(g);
  } else if (spell < 5) {
    d.MoveCursor(19, 9);
    d.PrintText(name + " regains");
    d.PrintNumber(static_cast<std::int32_t>(amount));
    d.PrintText("life");
    d.EndLine();
  }
}

}  // namespace

// INT cuts just the random part, so the result can be fractional. With powers 20 to 30, Mpow 40,
// Level 20 and a draw of 0.5, it is 5 + 20 * 160 / 80 = 45.
double SpellAmount(Game& g, int caster, int choice) {
  const PartyMember& c = MemberAt(g, caster);
  const SpellDef& spell = Spell(g, ChosenSpell(g, caster, choice));
  double random = g.chance.Random();
  // Level never passes 99, so the divisor is at least 1; a damaged record cannot make it less.
  double divisor = std::max(1, 100 - c.Level);
  return Int(random * (spell.PowerMax - spell.PowerMin)) +
         spell.PowerMin * static_cast<double>(c.Mpow + c.Level + 100) / divisor;
}

void SpellEffect(Game& g, int caster, int choice, int target, UseMode mode) {
  int spell = ChosenSpell(g, caster, choice);
  const SpellDef& def = Spell(g, spell);
  if (mode == UseMode::Battle) PrintBattleHeading(g, caster, def, target);
  // Comes after the heading, whose sentence the battle refusal continues on row 19, and before the
  // charge, so a refused field cast costs no MP.
  if (SpellRefused(g, spell, target, mode)) return;
  if (spell == kStrengthSpell) {
    g.display.PrintAt(19, 9, MemberAt(g, target).Name.Trimmed() + " gets stronger");
    // Set rather than multiplied, so a repeated cast leaves the factor at 3. The return below
    // skips both healing and cost.
    MemberAt(g, target).PowerFactor = 3;
    return;
  }
  int amount = RoundToInt16(SpellAmount(g, caster, choice));
  RestoreHP(g, target, amount, def.Scope);
  if (mode == UseMode::Field) {
    PartyMember& c = MemberAt(g, caster);
    c.MP = AddSaturated(c.MP, -def.Cost);
  }
  // Must follow RestoreHP, which applies no upper limit, and precede the redraw, so that the
  // vitals show the limited HP.
  ClampStats(g);
  if (mode == UseMode::Field) {
    ShowPartyVitals(g);
  } else {
    // Receives the amount rolled, not the HP gained: 45 on a member at 70 of 80 is reported as 45
    // though HP stops at 80.
    PrintBattleOutcome(g, spell, def, target, amount);
  }
}

}  // namespace halfstep
