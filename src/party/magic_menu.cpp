/*
 * Runs the field casting screen as two nested loops. The outer one lets the player choose a spell
 * of one member and turns down those that the field or the caster's MP rules out. The inner one
 * picks targets and hands each to SpellEffect, which charges the caster, so the MP tests here read
 * the party record afresh.
 */
#include "party/magic_menu.h"

#include "party/party_column.h"
#include "party/spell_effect.h"
#include "party/status.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/cursor_menu.h"

namespace halfstep {

namespace {

constexpr int kSpellTargetSpan = 6;

void DrawMagicScreen(Game& g, int member) {
  const PartyMember& m = g.party[member];
  DrawMemberScreen(g, member, g.state.TextColour);
  PrintLabel(g, 5, 12, "NAME: ");
  g.display.PrintText(m.Name.Full());
  g.display.EndLine();
  PrintLabel(g, 6, 12, "HP:  ");
  PrintPair(g, m.HP, "/", m.MaxHP);
  g.display.SetTextColour(g.state.TitleColour);
  g.display.PrintAt(10, 20, "Spell         Cost");
  PrintLabel(g, 7, 12, "MP:  ");
  PrintPair(g, m.MP, "/", m.MaxMP);
  SpellList(g, member, 11, 22, 0, 10);
}

// Casts the spell of the choice on each member picked, until S or until the caster's MP no
// longer covers another cast of it.
void CastOnMembers(Game& g, int caster, int choice, int cost) {
  Display& d = g.display;
  ShowPartyVitals(g);
  for (;;) {
    int target = PickTarget(g, kSpellTargetSpan);
    if (target != 0) SpellEffect(g, caster, choice, target, UseMode::Field);
    for (int row : {11, 15, 19}) d.PrintAt(row, 3, " ");
    // Tested after the cast, when SpellEffect has already charged the cost: MP 10 and cost 4 allow
    // casts at 10 and 6, and the loop ends at 2.
    if (target == 0 || g.party[caster].MP - cost < 0) return;
  }
}

}  // namespace

void MagicMenu(Game& g) {
  int member = PickMember(g);
  if (member == 0 || g.party[member].HP == 0) return;
  DrawMagicScreen(g, member);
  int count = KnownSpellCount(g, member);
  for (;;) {
    int choice = CursorMenu(g, 20, 11, 0, count, 1, kMenuPlain, 143);
    if (choice == 0) return;
    int spell = g.party[member].SpellId[choice - 1];
    const SpellDef& def = Spell(g, spell);
    // The strength spell is tested by number too, because SpellEffect would set PowerFactor even
    // in the field.
    if (def.TargetSide > 0 || spell == kStrengthSpell) {
      g.display.PrintAt(9, 11, "Can't use that here");
    } else if (def.Cost > g.party[member].MP) {
      g.display.PrintAt(9, 11, "Not enough mana");
    } else {
      CastOnMembers(g, member, choice, def.Cost);
    }
  }
}

}  // namespace halfstep
