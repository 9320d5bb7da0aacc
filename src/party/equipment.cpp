#include "party/equipment.h"

#include <string_view>

#include "data/rounding.h"
#include "party/inventory.h"
#include "party/party_column.h"
#include "party/status.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

// The attack range end for one sum of the worn items' powers.
std::int16_t ScaledOffence(std::int16_t sum, const PartyMember& m) {
  double scaled = static_cast<double>(sum) * (m.Str + m.Level + 100) / (100 - m.Level) + m.Level;
  return RoundToInt16(scaled);
}

// The member's field for an item kind, or nullptr for a kind that is not worn.
std::int16_t* Place(PartyMember& m, int kind) {
  switch (kind) {
    case kKindWeapon:
      return &m.Weapon;
    case kKindArmour:
      return &m.Armour;
    case kKindHelmet:
      return &m.Helmet;
    case kKindShield:
      return &m.Shield;
    default:
      return nullptr;
  }
}

void PrintWorn(Game& g, int row, std::string_view label, int item) {
  PrintLabel(g, row, 15, label);
  g.display.PrintText(Item(g, item).Name.Full());
  g.display.EndLine();
}

// The combat values and the four places; helmet comes before shield on this screen.
void PrintPlaces(Game& g, const PartyMember& m) {
  Display& d = g.display;
  PrintLabel(g, 10, 4, "Off: ");
  PrintPair(g, m.OffMin, " - ", m.OffMax);
  PrintLabel(g, 11, 4, "Def: ");
  d.PrintNumber(static_cast<std::int32_t>(m.Def));
  d.EndLine();
  PrintWorn(g, 5, "WEAPON: ", m.Weapon);
  PrintWorn(g, 6, "ARMOUR: ", m.Armour);
  PrintWorn(g, 7, "HELMET: ", m.Helmet);
  PrintWorn(g, 8, "SHIELD: ", m.Shield);
}

void Refuse(Game& g, std::string_view text) {
  g.display.PrintAt(18, 5, text);
  g.display.WaitAnyKey();
}

// The item list for one place; a wrong kind or a member who may not wear the item is refused.
void ChooseWhatToWear(Game& g, int member, int kind) {
  InventoryList(g, 0, 14, 9, 8, 0);
  int slot = CursorMenu(g, 14, 10, 0, 7, 1, kMenuEquip1 - 1 + member, 113);
  if (slot == 0) return;
  if (Item(g, g.state.InvId[slot]).Kind != kind) {
    Refuse(g, "You cannot use that like that");
  } else if (CanWear(g, member, slot) == 0) {
    Refuse(g, "You cannot wear that");
  } else if (!Equip(g, member, kind, slot)) {
    Refuse(g, kNoRoomText);
  }
}

}  // namespace

void EquipMenu(Game& g) {
  int member = PickMember(g);
  if (member == 0) return;
  DrawMemberScreen(g, member, g.state.TitleColour);
  g.display.PrintAt(4, 4, g.party[member].Name.Full());
  for (;;) {
    PrintPlaces(g, g.party[member]);
    int place = CursorMenu(g, 13, 5, 0, 3, 1, kMenuPlain, 143);
    if (place == 0) return;
    ChooseWhatToWear(g, member, place + 1);
    FillBox(g, 20, 71, 287, 177, 0);
  }
}

bool Equip(Game& g, int member, int kind, int slot) {
  if (member < 1 || member > 3 || !IsInventorySlot(slot)) return false;
  std::int16_t* place = Place(g.party[member], kind);
  if (place == nullptr) return false;
  std::int16_t worn = *place;
  if (worn > 0 && AddItem(g, worn) == 0) {
    // No slot holds the worn item and none is free. When the chosen slot holds the last of its
    // item, the two simply change places; otherwise the exchange cannot be made.
    if (g.state.InvQty[slot] != 1) return false;
    *place = g.state.InvId[slot];
    g.state.InvId[slot] = worn;
  } else {
    *place = g.state.InvId[slot];  // read after the put-back, which may have added to it
    UseUpOne(g, slot);
  }
  RecomputeCombatStats(g);
  return true;
}

void RecomputeCombatStats(Game& g) {
  for (int member = 1; member <= 3; ++member) {
    PartyMember& m = g.party[member];
    std::int16_t sumMin = 0, sumMax = 0, sumDef = 0;
    for (int id : {m.Weapon, m.Armour, m.Shield, m.Helmet}) {
      const ItemDef& item = Item(g, id);
      sumMin = static_cast<std::int16_t>(sumMin + item.PowerMin);
      sumMax = static_cast<std::int16_t>(sumMax + item.PowerMax);
      sumDef = static_cast<std::int16_t>(sumDef + item.Defence);
    }
    m.OffMin = ScaledOffence(sumMin, m);
    m.OffMax = ScaledOffence(sumMax, m);
    m.Def = sumDef;
  }
}

int CanWear(const Game& g, int member, int slot) {
  if (slot < 0 || slot >= kInventorySlots) return 0;
  switch (Item(g, g.state.InvId[slot]).WearClass) {
    case 1:
      return 1;
    case 3:
      return member == 3 ? 1 : 0;
    case 4:
      return member == 2 ? 1 : 0;
    case 5:
      return member == 1 ? 1 : 0;
    default:
      return member == 1 || member == 2 ? 1 : 0;
  }
}

}  // namespace halfstep
