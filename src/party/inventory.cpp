#include "party/inventory.h"

#include "shell/game.h"

namespace halfstep {

bool IsInventorySlot(int slot) { return slot >= 1 && slot < kInventorySlots; }

int FindItemSlot(const Game& g, int item) {
  int answer = kNotHeld;
  for (int s = 1; s <= kNotHeld; ++s) {
    if (g.state.InvId[s] == item) answer = s;
  }
  return answer;
}

int FindFreeSlot(const Game& g) {
  for (int s = 1; s <= kLastUsableSlot; ++s) {
    if (g.state.InvQty[s] == 0) return s;
  }
  return 0;
}

int SlotForItem(const Game& g, int item) {
  int slot = FindItemSlot(g, item);
  return slot == kNotHeld ? FindFreeSlot(g) : slot;
}

int AddItem(Game& g, int item, int count) {
  int slot = SlotForItem(g, item);
  // A quantity past the 16-bit range (only a damaged save comes near it) is no room either.
  if (slot == 0 || g.state.InvQty[slot] + count > 32767) return 0;
  g.state.InvId[slot] = static_cast<std::int16_t>(item);
  g.state.InvQty[slot] = static_cast<std::int16_t>(g.state.InvQty[slot] + count);
  return slot;
}

void UseUpOne(Game& g, int slot) {
  if (!IsInventorySlot(slot)) return;
  // An empty slot has nothing to give: its quantity never drops below 0, which would keep the
  // slot from ever being free again.
  if (g.state.InvQty[slot] > 0) {
    g.state.InvQty[slot] = static_cast<std::int16_t>(g.state.InvQty[slot] - 1);
  }
  if (g.state.InvQty[slot] == 0) g.state.InvId[slot] = 0;
}

}  // namespace halfstep
