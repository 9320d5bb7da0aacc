/*
 * Fills the game's item and spell tables from their image files, and gives each party member the
 * spells and learning levels of the learn table. Other code then reads entries through the two
 * look-ups, which check the id first.
 */
#include "shell/tables.h"

#include "data/image_file.h"
#include "data/number_list.h"
#include "shell/game.h"

namespace halfstep {

namespace {

constexpr const char* kItemFile = "gamedata/item.BSV";
constexpr const char* kSpellFile = "gamedata/magic.bsv";
constexpr const char* kLearnFile = "gamedata/magic.dat";
constexpr int kLearnedSlots = 10;  // slots 0..9 come from the learn table

}  // namespace

void LoadItemTable(Game& g) {
  auto payload =
      ReadImageFilePayload(kItemFile, g.data.ReadAll(kItemFile), kItemCount * ItemDef::kSize);
  g.items = DecodeTable<ItemDef, kItemCount>(payload);
}

void LoadSpellTables(Game& g) {
  auto payload =
      ReadImageFilePayload(kSpellFile, g.data.ReadAll(kSpellFile), kSpellCount * SpellDef::kSize);
  g.spells = DecodeTable<SpellDef, kSpellCount>(payload);

  // The numbers are read strictly in sequence, as pairs of spell id and level, 20 per member, so
  // member 2 starts at the 21st. Slot 10, the trainer's, is not touched.
  NumberList learn(kLearnFile, g.data.ReadText(kLearnFile));
  for (int m = 1; m <= 3; ++m) {
    PartyMember& member = g.party[m];
    for (int k = 0; k < kLearnedSlots; ++k) {
      member.SpellId[k] = learn.NextInt();
      member.LearnLevel[k] = learn.NextInt();
    }
    // The level in the file is still read above, to keep the sequence in step, and then replaced.
    member.LearnLevel[0] = 0;
  }
}

const ItemDef& Item(const Game& g, int id) {
  // Static, so the returned reference stays valid after the call.
  static const ItemDef kNone{};
  return id >= 0 && id < kItemCount ? g.items[id] : kNone;
}

const SpellDef& Spell(const Game& g, int id) {
  static const SpellDef kNone{};
  return id >= 0 && id < kSpellCount ? g.spells[id] : kNone;
}

}  // namespace halfstep
