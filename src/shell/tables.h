// The item and spell tables: loading them at start-up, and safe look-ups by id.
#pragma once

namespace halfstep {

class Game;
struct ItemDef;
struct SpellDef;

void LoadItemTable(Game& g);
// The spell table, then the learn table into members 1..3 (slot 0 always known from level 1).
void LoadSpellTables(Game& g);

// An id outside the table (which only broken data can produce) reads as an all-blank entry,
// so nothing ever indexes past a table.
const ItemDef& Item(const Game& g, int id);
const SpellDef& Spell(const Game& g, int id);

}  // namespace halfstep
