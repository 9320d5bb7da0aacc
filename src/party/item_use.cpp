/*
 * Applies one inventory item to one member, in battle or from the field menu, and reports the
 * outcome. UseItem sets the order: heading, refusal check, effect, and ClampStats at the end on
 * every path. The item number alone picks the effect, while the amount is rolled from the item's
 * power range or, for lasting gains, from a fixed range per statistic. An effect that goes ahead
 * takes one item from the slot; a refusal leaves it alone.
 */
#include "party/item_use.h"

#include <algorithm>
#include <string>

#include "data/rounding.h"
#include "party/inventory.h"
#include "party/limits.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

// Item numbers whose effect the game fixes.
constexpr int kRevive = 8;
// Together with the two limits below this divides the items: 1 to 3 restore HP, 4 to 6 MP, 7 both,
// and 8 gives HP to the fallen.
constexpr int kBothRestore = 7;
constexpr int kFirstMPItem = 4;
constexpr int kFirstGainItem = 9;

std::string NameOf(Game& g, int m) { return MemberAt(g, m).Name.Trimmed(); }

int SlotItem(const Game& g, int slot) {
  // A slot number outside the array reads as item 0, the same as an emptied slot.
  return slot >= 0 && slot < kInventorySlots ? g.state.InvId[slot] : 0;
}

void ClearBattleMessages(Game& g) { g.display.FillRect(58, 127, 298, 159, 0); }

void PrintHeading(Game& g, int slot, int target, UseMode mode) {
  Display& d = g.display;
  if (mode == UseMode::Battle) {
    ClearBattleMessages(g);
    d.PrintAt(17, 9,
              NameOf(g, g.BattleActor) + " uses " + Item(g, SlotItem(g, slot)).Name.Trimmed());
    d.PrintAt(18, 9, "on " + NameOf(g, target));
  } else {
    // Blanks the 14 columns of the last message and returns to their start, where a refusal or a
    // gain is then printed without a position of its own.
    d.PrintAt(9, 3, std::string(14, ' '));
    d.MoveCursor(9, 3);
  }
}

// Items 9 and up raise one statistic of a living member for good (14 and up raise nothing).
void ApplyGain(Game& g, int item, int target, UseMode mode) {
  Display& d = g.display;
  PartyMember& m = MemberAt(g, target);
  if (mode == UseMode::Battle) {
    d.PrintAt(19, 9, m.Name.Trimmed() + " gained");
    d.MoveCursor(20, 9);
  }
  struct Gain {
    std::int16_t* field;
    int range;
    const char* word;
  };
  // Stays null for an item without a case below, so nothing is rolled or printed for it.
  Gain gain{nullptr, 0, ""};
  switch (item) {
    case 9:
      gain = {&m.Agi, 3, " agility"};
      break;
    case 10:
      gain = {&m.Str, 3, " strength"};
      break;
    case 11:
      gain = {&m.Mpow, 3, " magicpower"};
      break;
    case 12:
      gain = {&m.MaxHP, 13, " maxHP"};
      break;
    case 13:
      gain = {&m.MaxMP, 7, " maxMP"};
      break;
    default:
      break;
  }
  if (gain.field != nullptr) {
    int amount = g.chance.Whole(1, gain.range);
    *gain.field = AddSaturated(*gain.field, amount);
    d.PrintNumber(static_cast<std::int32_t>(amount));
    d.PrintText(gain.word);
    d.EndLine();
  }
  if (mode == UseMode::Battle) DrawSeparatorLine(g);
}

void PrintRestored(Game& g, int item, int target, int amount) {
  Display& d = g.display;
  std::string name = NameOf(g, target);
  if (item == kRevive) {
    d.PrintAt(19, 9, name + " revives regaining");
    d.MoveCursor(20, 9);
    d.PrintNumber(static_cast<std::int32_t>(amount));
    d.PrintText(" life");
    d.EndLine();
    DrawSeparatorLine(g);
  } else if (item == kBothRestore) {
    d.PrintAt(19, 9, name + " fully recovers");
  } else {
    d.MoveCursor(19, 9);
    d.PrintText(name + " recovers");
    d.PrintNumber(static_cast<std::int32_t>(amount));
    d.PrintText(item < kFirstMPItem ? "life" : "mana");
    d.EndLine();
  }
}

// Items up to 8 restore HP, MP or both by the item's amount.
void ApplyRestore(Game& g, int slot, int item, int target, UseMode mode) {
  // Rolled once, so item 7 gives HP and MP the same amount and the message shows the number
  // applied. It must precede UseUpOne, which may clear the slot that the roll looks up.
  int amount = ItemAmount(g, slot);
  if (item < kFirstMPItem || item == kBothRestore || item == kRevive) {
    RestoreHP(g, target, amount, 1);
  }
  // Item 5 gets here without touching HP, item 7 does both, and item 8 stays out because it lies
  // above the upper bound.
  if (item >= kFirstMPItem && item <= kBothRestore) RestoreMP(g, target, amount);
  UseUpOne(g, slot);
  // The item number is passed on because the slot may already be empty. A roll of 0 prints nothing
  // but still costs the item.
  if (mode == UseMode::Battle && amount > 0) PrintRestored(g, item, target, amount);
}

// The refusals: the revive item is refused on the living (HP above 0), every other item on the
// fallen (HP exactly 0); a member below 0 passes both.
bool ItemRefused(Game& g, int item, int target, UseMode mode) {
  Display& d = g.display;
  int hp = MemberAt(g, target).HP;
  if (item == kRevive && hp > 0) {
    if (mode == UseMode::Battle) {
      d.PrintAt(19, 9, "but " + NameOf(g, target) + " is alive");
    } else {
      d.PrintText("I'm not dead");
      d.EndLine();
    }
    return true;
  }
  if (item != kRevive && hp == 0) {
    if (mode == UseMode::Battle) {
      d.PrintAt(19, 10, "but " + NameOf(g, target) + " is dead");
    } else {
      d.PrintText("It's dead");
      d.EndLine();
    }
    return true;
  }
  return false;
}

}  // namespace

int ItemAmount(Game& g, int slot) {
  const ItemDef& item = Item(g, SlotItem(g, slot));
  double random = g.chance.Random();
  // With powers 20 to 30 a draw of 0.5 gives 0.5 * 10 + 20 = 25; equal powers give a fixed amount.
  return Int(random * (item.PowerMax - item.PowerMin) + item.PowerMin);
}

// Scope 1 adds to the target even at 0 HP, which is what lets the revive item work. Any other
// scope ignores the target and passes over members without HP. Unlike RestoreMP, this does not
// compare with the maximum.
void RestoreHP(Game& g, int target, int amount, int scope) {
  if (scope == 1) {
    PartyMember& m = MemberAt(g, target);
    m.HP = AddSaturated(m.HP, amount);
    return;
  }
  for (int i = 1; i <= 3; ++i) {
    if (g.party[i].HP > 0) g.party[i].HP = AddSaturated(g.party[i].HP, amount);
  }
}

void RestoreMP(Game& g, int target, int amount) {
  PartyMember& m = MemberAt(g, target);
  m.MP = AddSaturated(m.MP, amount);
  if (m.MP > m.MaxMP) m.MP = m.MaxMP;
}

void UseItem(Game& g, int slot, int target, UseMode mode) {
  // Comes first because the battle heading looks up the item's name through the slot, which the
  // use may empty.
  PrintHeading(g, slot, target, mode);
  int item = SlotItem(g, slot);
  if (!ItemRefused(g, item, target, mode)) {
    if (item >= kFirstGainItem) {
      ApplyGain(g, item, target, mode);
      // Only the gains are paid for here; ApplyRestore takes its item itself, so a call after both
      // branches would take two.
      UseUpOne(g, slot);
    } else {
      ApplyRestore(g, slot, item, target, mode);
    }
  }
  ClampStats(g);
}

}  // namespace halfstep
