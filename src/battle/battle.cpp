/*
 * Runs a battle as a loop of single turns over shared state in Game. RunBattle sets up the screen
 * and monsters, fixes the turn order once from the agilities, and loops until BattleOutcome is no
 * longer 0, then hands over to EndBattle. A member's turn goes through the command menu to one of
 * four commands, each reporting whether the turn was used or cancelled; a monster's turn is played
 * by MonsterTurn. After each turn EndOfTurn redraws the panel and looks for a fallen party or
 * beaten monsters.
 */
#include "battle/battle.h"

#include <algorithm>
#include <utility>

#include "battle/battle_end.h"
#include "battle/battle_setup.h"
#include "battle/damage.h"
#include "party/item_use.h"
#include "party/limits.h"
#include "party/spell_effect.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

constexpr int kMenuColour = 151;
constexpr int kListColour = 153;

// Cancelled gives the same member the menu again; Used passes play to the next combatant, even
// when the command achieved nothing.
enum class Turn { Cancelled, Used };

// The menu's answers.
enum Command { kFight = 1, kMagic = 2, kItem = 3, kRun = 4 };

// A spell's TargetSide 0 means the party, but ChooseTarget's side 0 means the monsters. The two
// must not be passed for one another; SpellTarget translates between them.
constexpr int kPartySide = 0;  // a spell's TargetSide that acts on the party
constexpr int kOneTarget = 1;  // a spell's Scope that acts on one target
// ChooseTarget's sides.
constexpr int kMonsterSide = 0, kMemberSide = 1;

Turn Fight(Game& g, int m) {
  int t = ChooseTarget(g, g.MonsterCount, kMonsterSide);
  if (t == 0) return Turn::Cancelled;
  ClearMessageArea(g);
  // The target list keeps dead monsters, so a slot without hit points can be chosen, and doing so
  // still spends the turn.
  if (g.MonsterSlots[t].HP > 0) {
    FightMonster(g, m, t);
  } else {
    ShowCorpseKick(g, t, m);
  }
  return Turn::Used;
}

// The last of spell slots 0..3 the member knows (slot 0 always is).
int LastKnownOfFirstFour(const PartyMember& member) {
  // Keeps the highest known slot even when a lower one is not yet learned. With LearnLevel 1, 3,
  // 6, 10 and Level 7 the answer is 2.
  int last = 0;
  for (int k = 0; k <= 3; ++k) {
    if (member.LearnLevel[k] <= member.Level) last = k;
  }
  return last;
}

int SpellTarget(Game& g, const SpellDef& spell) {
  // The answer must not be 0 here, because Magic reads 0 as backing out.
  if (spell.Scope != kOneTarget) return 1;  // the whole side
  if (spell.TargetSide == kPartySide) return ChooseTarget(g, 3, kMemberSide);
  return ChooseTarget(g, g.MonsterCount, kMonsterSide);
}

Turn Magic(Game& g, int m) {
  PartyMember& member = g.party[m];
  SpellList(g, m, 17, 11, 0, 3);
  int r = CursorMenu(g, 10, 17, 0, LastKnownOfFirstFour(member), 1, kMenuBattleSpell, kListColour);
  if (r == 0) return Turn::Cancelled;
  // The menu counts from 1 and SpellId from 0; the clamp keeps the index inside the array for
  // whatever answer comes back.
  int spell = member.SpellId[std::clamp(r - 1, 0, kSpellSlots - 1)];
  const SpellDef& def = Spell(g, spell);
  // Checked before a target is asked for. Trying a spell that costs too much uses up the turn.
  if (member.MP - def.Cost < 0) {
    ClearMessageArea(g);
    g.display.PrintAt(19, 9, "Not enough mana");
    return Turn::Used;
  }
  int t = SpellTarget(g, def);
  ClearMessageArea(g);
  if (t == 0) return Turn::Cancelled;
  // Paid only once a target is settled, so backing out costs nothing, while a spell aimed at a
  // corpse is still paid for.
  member.MP = AddSaturated(member.MP, -def.Cost);
  if (def.TargetSide == kPartySide) {
    SpellEffect(g, m, r, t, UseMode::Battle);
  } else if (def.Scope != kOneTarget) {
    CastAtAllMonsters(g, m, spell);
  } else if (g.MonsterSlots[t].HP > 0) {
    CastAtMonster(g, m, spell, t);
  } else {
    ShowCorpseKick(g, t, m);
  }
  return Turn::Used;
}

Turn UseItemCommand(Game& g) {
  InventoryList(g, 0, 10, 16, 4, 0);
  int r = CursorMenu(g, 10, 17, 0, 3, 1, kMenuBattleItem, kListColour);
  if (r == 0) return Turn::Cancelled;
  // The answer indexes InvId directly, without the minus 1 that Magic needs; an answer beyond the
  // slots counts as item 0.
  int id = r < kInventorySlots ? g.state.InvId[r] : 0;
  const ItemDef& item = Item(g, id);
  if (item.Kind == kKindUsable) {
    // Backing out of the member choice still uses the turn.
    int t = ChooseTarget(g, 3, kMemberSide);
    if (t > 0) UseItem(g, r, t, UseMode::Battle);
    return Turn::Used;
  }
  ClearMessageArea(g);
  g.display.PrintAt(17, 9, "You can't use " + item.Name.Trimmed());
  g.display.PrintAt(18, 10, "in battle like that!!");
  return Turn::Used;
}

Turn Run(Game& g) {
  Display& d = g.display;
  // Slot 1 alone decides whether escape is barred, and it is filled in every battle.
  if (g.MonsterSlots[1].NoEscape == 1) {
    d.PrintAt(17, 9, " You cant run");
  } else if (g.chance.Whole(0, 3) == 1) {
    g.BattleOutcome = kBattleEscaped;
  } else {
    d.PrintAt(17, 9, "Tried to run");
    d.PrintAt(18, 9, "But failed");
  }
  return Turn::Used;
}

Turn MemberTurn(Game& g, int m) {
  ShowCommandWords(g);
  ShowTurnBanner(g, m);
  int command = CursorMenu(g, 7, 17, 0, 3, 1, kMenuBattle, kMenuColour);
  ClearMessageArea(g);
  Turn turn = Turn::Cancelled;
  switch (command) {
    case kFight:
      turn = Fight(g, m);
      break;
    case kMagic:
      turn = Magic(g, m);
      break;
    case kItem:
      turn = UseItemCommand(g);
      break;
    case kRun:
      turn = Run(g);
      break;
    default:
      break;
  }
  // The player reads the messages of a turn that acted.
  if (turn == Turn::Used) WaitForCommandKey(g);
  return turn;
}

bool PartyFallen(const Game& g) {
  for (int m = 1; m <= 3; ++m) {
    if (g.party[m].HP > 0) return false;
  }
  return true;
}

bool MonstersDefeated(const Game& g) {
  // Looks at all three slots, whatever MonsterCount is; this relies on unused slots having 0 hit
  // points, which EmptySlots sees to.
  for (int slot = 1; slot <= kMonsterSlotCount; ++slot) {
    if (g.MonsterSlots[slot].HP >= 1) return false;
  }
  return true;
}

void EndOfTurn(Game& g) {
  DrawSeparatorLine(g);
  ClearMessageArea(g);
  DrawBattleStatus(g);
  if (PartyFallen(g)) {
    ShowDefeat(g);
    g.BattleOutcome = kBattleFallen;
  }
  // Tested last and without an else, so a win replaces a fall found in the same turn.
  if (MonstersDefeated(g)) g.BattleOutcome = kBattleWon;
}

std::array<std::int16_t, 6> Agilities(const Game& g) {
  std::array<std::int16_t, 6> agilities{};
  for (int k = 0; k < 3; ++k) {
    // Places 0 to 2 are the members and 3 to 5 the monster slots, matching the numbers 1 to 6 that
    // SortTurnOrder hands out.
    agilities[k] = g.party[k + 1].Agi;
    agilities[k + 3] = g.MonsterSlots[k + 1].Agi;
  }
  return agilities;
}

void TurnLoop(Game& g) {
  int turn = -1;
  do {
    turn = turn + 1 == 6 ? 0 : turn + 1;
    g.BattleActor = g.TurnOrder[turn];
    if (g.BattleActor < kFirstMonsterCombatant) {
      // A cancelled turn comes back to the same member at once.
      if (g.party[g.BattleActor].HP > 0 && MemberTurn(g, g.BattleActor) == Turn::Cancelled) {
        // Undoes the step the loop is about to make. For the first place turn becomes -1, just as
        // at the start, and the next pass brings it back to 0.
        --turn;
      }
    } else {
      MonsterTurn(g, g.BattleActor - 3);
    }
    EndOfTurn(g);
  } while (g.BattleOutcome == 0);
}

}  // namespace

void RunBattle(Game& g, int fixedMonster) {
  // TurnLoop stops on any value but 0, so the last battle's outcome has to be cleared first.
  g.BattleOutcome = 0;
  SetUpBattle(g, fixedMonster);
  // Must follow SetUpBattle, which loads the monsters' agilities.
  g.TurnOrder = SortTurnOrder(Agilities(g));
  TurnLoop(g);
  EndBattle(g);
}

std::array<std::int16_t, 6> SortTurnOrder(std::array<std::int16_t, 6> agilities) {
  std::array<std::int16_t, 6> order{1, 2, 3, 4, 5, 6};
  for (int pass = 0; pass < 6; ++pass) {
    for (int i = 0; i < 5; ++i) {
      // The strict comparison leaves equal neighbours alone, which keeps ties in numbering order.
      // Agilities 10, 30, 20, 30, 0, 0 give the order 2, 4, 3, 1, 5, 6.
      if (agilities[i] < agilities[i + 1]) {
        std::swap(agilities[i], agilities[i + 1]);
        std::swap(order[i], order[i + 1]);
      }
    }
  }
  return order;
}

void ShowCommandWords(Game& g) {
  Display& d = g.display;
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(17, 2, "Fight");
  d.PrintAt(18, 2, "Magic");
  d.PrintAt(19, 2, "Item");
  d.PrintAt(20, 2, "Run");
  d.DrawLine(57, 127, 57, 159, SeparatorColour(g));
}

void ShowTurnBanner(Game& g, int member) {
  Display& d = g.display;
  d.MoveCursor(17, 9);
  // The name takes the colour already in force, the title colour when ShowCommandWords ran just
  // before; only the words after it switch to the text colour.
  d.PrintText(g.party[member].Name.Trimmed() + "'s ");
  d.SetTextColour(g.state.TextColour);
  d.PrintText("turn to attack");
  d.EndLine();
}

int ChooseTarget(Game& g, int count, int side) {
  Display& d = g.display;
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(17, 28, "Targets");
  d.SetTextColour(g.state.TextColour);
  if (side == kMonsterSide) {
    for (int k = 1; k <= count; ++k) {
      d.MoveCursor(17 + k, 28);
      d.PrintText("Monster");
      d.PrintNumber(static_cast<std::int32_t>(k));
      d.EndLine();
    }
  } else {
    for (int k = 1; k <= 3; ++k) d.PrintAt(17 + k, 28, g.party[k].Name.Full());
  }
  DrawSeparatorLine(g);
  d.DrawLine(206, 127, 206, 159, SeparatorColour(g));
  // The cursor starts at row 18, where the first name stands, and count - 1 is the last choice
  // counted from 0.
  return CursorMenu(g, 27, 18, 0, count - 1, 1, kMenuBattle, kMenuColour);
}

}  // namespace halfstep
