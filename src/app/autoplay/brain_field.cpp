// The player in the party menu: wearing what is best and healing with spells and items. Each
// screen asks what the party needs now and steers towards it, or backs out when nothing is
// left to do there.
#include "app/autoplay/brain.h"
#include "app/autoplay/screen.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

// Keys the party menu may take before the player stops trying what it wanted there.
constexpr std::size_t kFieldKeyBudget = 200;

// The member whose name stands at (row, column), or 0.
int MemberNamed(const Game& g, const Screen& screen, int row, int column) {
  for (int m = 1; m <= 3; ++m) {
    if (screen.Has(row, column, g.party[m].Name.Full())) return m;
  }
  return 0;
}

// Row of each kind's slot on the equip screen. Any kind that is not a weapon, armour or helmet
// lands on row 8, the row where FieldKey looks for the SHIELD label.
int PlaceRow(int kind) {
  switch (kind) {
    case kKindWeapon:
      return 5;
    case kKindArmour:
      return 6;
    case kKindHelmet:
      return 7;
    default:
      return 8;
  }
}

}  // namespace

// Tells the screens apart by labels at fixed cells and passes each to its own steering method. It
// answers nothing when neither a party menu screen nor one of its refusals is showing.
std::optional<std::string> Brain::FieldKey(const Screen& screen) {
  bool menu = screen.Has(5, 30, "ITEM") && screen.Has(7, 30, "EQUIP") && screen.Has(9, 30, "MAGIC");
  bool equip = screen.Has(5, 15, "WEAPON: ") && screen.Has(8, 15, "SHIELD: ");
  bool items = screen.Has(3, 19, "Q#  Name");
  bool magic = screen.Has(10, 20, "Spell         Cost");
  if (!menu && !equip && !items && !magic) {
    if (screen.Has(18, 5, "You cannot wear that") ||
        screen.Has(18, 5, "You cannot use that like that"))
      return kA;
    return std::nullopt;
  }
  // ExploreKey sets the count back to zero on the map, so the budget covers one stay in the menu.
  // Key 201 trips the flag: every screen here then backs out, and FieldMenuNeeded stops asking for
  // the menu.
  if (++fieldKeys_ > kFieldKeyBudget && !fieldGaveUp_) {
    fieldGaveUp_ = true;
    Note("gave up in the party menu");
  }
  // A cursor in column 10 means the member picker is open over the menu.
  if (menu) return screen.CursorRow(10, 5, 19) ? MemberPickerKey(screen) : FieldMenuKey(screen);
  if (equip) {
    if (screen.Has(18, 5, "You cannot")) return kA;
    return EquipKey(screen);
  }
  if (items) return ItemScreenKey(screen);
  return MagicScreenKey(screen);
}

std::string Brain::FieldMenuKey(const Screen& screen) {
  int at = screen.CursorRow(29, 5, 15);
  if (at == 0 || fieldGaveUp_) return kS;
  // Equipment comes before healing; FieldMenuNeeded checks both before the map opens this menu.
  if (WantedEquipment(G())) return CursorKey(at, 7);
  if (auto care = FieldCare()) return CursorKey(at, care->spell ? 9 : 5);
  return kS;
}

std::string Brain::MemberPickerKey(const Screen& screen) {
  int at = screen.CursorRow(10, 5, 19);
  if (fieldGaveUp_) return kS;
  int member = 0;
  // The menu's own cursor still shows which entry opened the picker. A wish that belongs to
  // another entry picks nobody, and the picker is closed.
  int menuRow = screen.CursorRow(29, 5, 15);
  if (auto change = WantedEquipment(G()); change && menuRow == 7) {
    member = change->member;
  } else if (auto care = FieldCare(); care && care->spell && menuRow == 9) {
    member = care->member;
  }
  if (member == 0) return kS;
  // The members stand seven rows apart, at 5, 12 and 19.
  return CursorKey(at, 5 + 7 * (member - 1));
}

std::string Brain::EquipKey(const Screen& screen) {
  const Game& g = G();
  int member = MemberNamed(g, screen, 4, 4);
  auto change = WantedEquipment(g);
  // Asked afresh on every key, so once the piece is worn the wish changes or vanishes and the
  // screen is left.
  bool mine = !fieldGaveUp_ && change && change->member == member;
  if (int at = screen.CursorRow(14, 10, 17)) {
    if (!mine) return kS;
    int row = screen.RowOfName(10, 17, 18, Item(g, change->item).Name.Trimmed());
    if (row) return CursorKey(at, row);
    // The piece is not among the visible rows, so the list is scrolled; the key budget ends a
    // search that finds nothing.
    return kKeyDown;
  }
  int at = screen.CursorRow(13, 5, 8);
  if (!mine || at == 0) return kS;
  return CursorKey(at, PlaceRow(change->kind));
}

std::string Brain::ItemScreenKey(const Screen& screen) {
  const Game& g = G();
  auto care = FieldCare();
  bool use = !fieldGaveUp_ && care && !care->spell;
  if (int at = screen.CursorRow(3, 11, 19)) {
    if (!use) return kS;
    // The targets are four rows apart: target 3 is on row 19.
    return CursorKey(at, 11 + 4 * (care->target - 1));
  }
  int at = screen.CursorRow(18, 5, 20);
  if (!use || at == 0) return kS;
  int row = screen.RowOfName(5, 20, 23, Item(g, g.state.InvId[care->slot]).Name.Trimmed());
  if (row) return CursorKey(at, row);
  return kKeyDown;
}

std::string Brain::MagicScreenKey(const Screen& screen) {
  const Game& g = G();
  int caster = MemberNamed(g, screen, 5, 18);
  auto care = FieldCare();
  bool cast = !fieldGaveUp_ && care && care->spell && care->member == caster;
  if (int at = screen.CursorRow(3, 11, 19)) {
    if (!cast) return kS;
    return CursorKey(at, 11 + 4 * (care->target - 1));
  }
  int at = screen.CursorRow(20, 11, 21);
  if (!cast || at == 0) return kS;
  // Spells are found by slot and not by name: slot 2 is on row 13.
  return CursorKey(at, 11 + care->slot);
}

}  // namespace halfstep
