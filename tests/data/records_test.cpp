// The byte layouts of the records: every field at its offset, little-endian, names padded with
// blanks, and any bytes read back unchanged. The save file is assembled from these layouts.
#include "shell/records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace halfstep {
namespace {

// One field set to a marker value in an otherwise zero record: the encoding must change exactly
// the bytes at its offset, and to these bytes.
template <typename Record>
struct FieldCase {
  const char* name;
  std::function<void(Record&)> set;
  std::size_t offset;
  // Spells out the field's whole width, since the bytes around it are expected to stay zero: a
  // name lists its padding blanks too.
  std::vector<std::uint8_t> bytes;
};

// Decodes kSize zero bytes instead of default-constructing, since default values need not encode
// to zeros. A name made here holds zero bytes, not blanks, which is what lets the other fields'
// cases expect zeros where the name lies.
template <typename Record>
Record ZeroRecord() {
  std::array<std::uint8_t, Record::kSize> zeros{};
  return Record::Decode(zeros);
}

// Sets one field per fresh record and compares the whole encoding, so a field that is too wide or
// spills into its neighbour fails just as a wrong value does. Decoding the result must then give
// back an equal record, which ties Decode to the same offsets.
template <typename Record>
void ExpectFieldsAtOffsets(const std::vector<FieldCase<Record>>& cases) {
  for (const auto& c : cases) {
    Record record = ZeroRecord<Record>();
    c.set(record);
    std::array<std::uint8_t, Record::kSize> encoded{};
    record.Encode(encoded);
    std::array<std::uint8_t, Record::kSize> expected{};
    // Nothing here checks the range: offset plus the number of bytes must not pass kSize.
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);
    EXPECT_EQ(encoded, expected) << c.name;
    EXPECT_EQ(Record::Decode(encoded), record) << c.name;
  }
}

TEST(RecordLayout, PartyMemberFieldsLieAtTheirOffsets) {
  using M = PartyMember;
  // The type is named because a braced list gives the template nothing to deduce it from. Values
  // above 255 show the byte order: 999 is 0x03E7 and is stored as E7 03. Arrays are pinned at both
  // ends: LearnLevel has two bytes per element, so element 10 lies at 48 + 2 * 10 = 68.
  ExpectFieldsAtOffsets<M>({
      {"Name",
       [](M& m) { m.Name.Set("Ab"); },
       0,
       {'A', 'b', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"Weapon", [](M& m) { m.Weapon = 0x0102; }, 10, {0x02, 0x01}},
      {"Armour", [](M& m) { m.Armour = 3; }, 12, {3, 0}},
      {"Shield", [](M& m) { m.Shield = 4; }, 14, {4, 0}},
      {"Helmet", [](M& m) { m.Helmet = 5; }, 16, {5, 0}},
      {"Str", [](M& m) { m.Str = 999; }, 18, {0xE7, 0x03}},
      {"Agi", [](M& m) { m.Agi = 6; }, 20, {6, 0}},
      {"MaxHP", [](M& m) { m.MaxHP = 7; }, 22, {7, 0}},
      {"MaxMP", [](M& m) { m.MaxMP = 8; }, 24, {8, 0}},
      {"HP", [](M& m) { m.HP = 9999; }, 26, {0x0F, 0x27}},
      {"MP", [](M& m) { m.MP = 10; }, 28, {10, 0}},
      {"Mpow", [](M& m) { m.Mpow = 11; }, 30, {11, 0}},
      {"EXP", [](M& m) { m.EXP = 0x01020304; }, 32, {4, 3, 2, 1}},
      {"EXPNext", [](M& m) { m.EXPNext = 1000000; }, 36, {0x40, 0x42, 0x0F, 0x00}},
      {"Level", [](M& m) { m.Level = 99; }, 40, {99, 0}},
      {"OffMin", [](M& m) { m.OffMin = -2; }, 42, {0xFE, 0xFF}},
      {"OffMax", [](M& m) { m.OffMax = 12; }, 44, {12, 0}},
      {"Def", [](M& m) { m.Def = 13; }, 46, {13, 0}},
      {"LearnLevel(0)", [](M& m) { m.LearnLevel[0] = 14; }, 48, {14, 0}},
      {"LearnLevel(10)", [](M& m) { m.LearnLevel[10] = 52; }, 68, {52, 0}},
      {"SpellId(0)", [](M& m) { m.SpellId[0] = 15; }, 70, {15, 0}},
      {"SpellId(10)", [](M& m) { m.SpellId[10] = 19; }, 90, {19, 0}},
      {"TrainerSpell", [](M& m) { m.TrainerSpell = 1; }, 92, {1, 0}},
      {"PowerFactor", [](M& m) { m.PowerFactor = 2; }, 94, {2, 0}},
  });
}

TEST(RecordLayout, StateBlockFieldsLieAtTheirOffsets) {
  using S = StateBlock;
  // The fields are packed: InvId starts at 58, so its element 90 lies at 58 + 2 * 90 = 238 and
  // InvQty begins right after it at 240. Gold is a four-byte float, 350.0f being 0x43AF0000, and
  // starts at 422, which is no multiple of four, so no alignment padding may slip in.
  ExpectFieldsAtOffsets<S>({
      {"ChestItem(0)", [](S& s) { s.ChestItem[0] = 72; }, 0, {72, 0}},
      {"ChestItem(24)", [](S& s) { s.ChestItem[24] = 73; }, 48, {73, 0}},
      {"TitleColour", [](S& s) { s.TitleColour = 113; }, 50, {113, 0}},
      {"TextColour", [](S& s) { s.TextColour = 123; }, 52, {123, 0}},
      {"BorderColour", [](S& s) { s.BorderColour = 26; }, 54, {26, 0}},
      {"BorderStep", [](S& s) { s.BorderStep = -1; }, 56, {0xFF, 0xFF}},
      {"InvId(0)", [](S& s) { s.InvId[0] = 1; }, 58, {1, 0}},
      {"InvId(90)", [](S& s) { s.InvId[90] = 75; }, 238, {75, 0}},
      {"InvQty(0)", [](S& s) { s.InvQty[0] = 2; }, 240, {2, 0}},
      {"InvQty(90)", [](S& s) { s.InvQty[90] = 99; }, 420, {99, 0}},
      {"Gold", [](S& s) { s.Gold = 350.0f; }, 422, {0x00, 0x00, 0xAF, 0x43}},
      {"StoryFlag(0)", [](S& s) { s.StoryFlag[0] = 1; }, 426, {1, 0}},
      {"StoryFlag(9)", [](S& s) { s.StoryFlag[9] = 1; }, 444, {1, 0}},
      {"DelayTick", [](S& s) { s.DelayTick = -2; }, 446, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"EncounterCountdown", [](S& s) { s.EncounterCountdown = 43; }, 450, {43, 0}},
  });
}

TEST(RecordLayout, PositionBlockFieldsLieAtTheirOffsets) {
  using P = PositionBlock;
  std::vector<FieldCase<P>> cases;
  // These fields are two bytes each and lie back to back, so the order of this list is the layout:
  // the entry at index i is expected at offset 2 * i.
  std::vector<std::pair<const char*, std::int16_t P::*>> fields{
      {"DrawnX", &P::DrawnX},
      {"DrawnY", &P::DrawnY},
      {"Area", &P::Area},
      {"LastTile", &P::LastTile},
      {"WalkerLook", &P::WalkerLook},
      {"AnimFrame", &P::AnimFrame},
      {"X", &P::X},
      {"Y", &P::Y},
      {"Facing", &P::Facing},
      {"RideAArea", &P::RideAArea},
      {"RideAX", &P::RideAX},
      {"RideAY", &P::RideAY},
      {"RideBArea", &P::RideBArea},
      {"RideBX", &P::RideBX},
      {"RideBY", &P::RideBY},
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto member = fields[i].second;
    // A different value for each field with both bytes set: index 2 gets 0x0103, expected as 03
    // 01, so a dropped or swapped byte shows.
    auto value = static_cast<std::int16_t>(0x0100 + i + 1);
    cases.push_back({fields[i].first,
                     [member, value](P& p) { p.*member = value; },
                     2 * i,
                     {static_cast<std::uint8_t>(i + 1), 0x01}});
  }
  ExpectFieldsAtOffsets(cases);
}

TEST(RecordLayout, TableEntriesLieAtTheirOffsets) {
  using I = ItemDef;
  ExpectFieldsAtOffsets<I>({
      {"Name",
       [](I& d) { d.Name.Set("Herb"); },
       0,
       {'H', 'e', 'r', 'b', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"Price", [](I& d) { d.Price = 70000; }, 16, {0x70, 0x11, 0x01, 0x00}},
      {"Kind", [](I& d) { d.Kind = 2; }, 20, {2, 0}},
      {"WearClass", [](I& d) { d.WearClass = 5; }, 22, {5, 0}},
      {"PowerMin", [](I& d) { d.PowerMin = 20; }, 24, {20, 0}},
      {"PowerMax", [](I& d) { d.PowerMax = 30; }, 26, {30, 0}},
      {"Defence", [](I& d) { d.Defence = 4; }, 28, {4, 0}},
  });
  using S = SpellDef;
  // The eleven-byte name puts the two-byte numbers at odd offsets, 11, 13 and on.
  ExpectFieldsAtOffsets<S>({
      {"Name",
       [](S& d) { d.Name.Set("Mend"); },
       0,
       {'M', 'e', 'n', 'd', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"Cost", [](S& d) { d.Cost = 3; }, 11, {3, 0}},
      {"TargetSide", [](S& d) { d.TargetSide = 1; }, 13, {1, 0}},
      {"PowerMin", [](S& d) { d.PowerMin = 10; }, 15, {10, 0}},
      {"PowerMax", [](S& d) { d.PowerMax = 20; }, 17, {20, 0}},
      {"Scope", [](S& d) { d.Scope = 2; }, 19, {2, 0}},
  });
}

// Whatever a file holds, reading a record and writing it back gives the same bytes: no field is
// skipped, reordered or normalised (a not-a-number gold keeps its bits).
template <typename Record>
void ExpectBytesSurviveRoundTrip(std::uint8_t seed) {
  std::array<std::uint8_t, Record::kSize> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Neighbouring bytes differ, and the (i >> 3) term keeps long records from repeating after 256
    // bytes: with seed 0, byte 256 is 32 while byte 0 is 0. The cast wraps the sum: seed 1 at i =
    // 8 gives 1 + 296 + 1 = 298, stored as 42.
    bytes[i] = static_cast<std::uint8_t>(seed + 37 * i + (i >> 3));
  }
  std::array<std::uint8_t, Record::kSize> again{};
  Record::Decode(bytes).Encode(again);
  EXPECT_EQ(again, bytes) << "record of " << Record::kSize << " bytes, seed " << int(seed);
}

TEST(RecordLayout, AnyBytesSurviveARoundTrip) {
  for (std::uint8_t seed : {0, 1, 0x7F, 0xFF}) {
    ExpectBytesSurviveRoundTrip<PartyMember>(seed);
    ExpectBytesSurviveRoundTrip<StateBlock>(seed);
    ExpectBytesSurviveRoundTrip<PositionBlock>(seed);
    ExpectBytesSurviveRoundTrip<ItemDef>(seed);
    ExpectBytesSurviveRoundTrip<SpellDef>(seed);
  }
  std::array<std::uint8_t, StateBlock::kSize> nanGold{};
  // This is 0x7FC00001 in little-endian order, a quiet NaN with a payload bit set, placed at
  // Gold's offset 422. Bytes are compared because a NaN is unequal to itself, so comparing records
  // could not show that the payload survived.
  const std::uint8_t kQuietNan[] = {0x01, 0x00, 0xC0, 0x7F};
  std::memcpy(nanGold.data() + 422, kQuietNan, 4);
  std::array<std::uint8_t, StateBlock::kSize> again{};
  StateBlock::Decode(nanGold).Encode(again);
  EXPECT_EQ(again, nanGold);
}

TEST(FixedText, PadsCutsAndTrims) {
  struct Case {
    std::string given, full, trimmed;
  };
  // Full gives all sixteen characters with their padding; Trimmed drops the blanks at the end but
  // keeps a leading one. A text of seventeen characters loses its last one without an error, and
  // an empty text becomes sixteen blanks.
  for (const Case& c : std::vector<Case>{
           {"Herb", "Herb            ", "Herb"},
           {"Sixteen Letters!", "Sixteen Letters!", "Sixteen Letters!"},
           {"Seventeen Letters", "Seventeen Letter", "Seventeen Letter"},
           {"", "                ", ""},
           {" Lead", " Lead           ", " Lead"},
       }) {
    FixedText<16> text(c.given);
    EXPECT_EQ(text.Full(), c.full) << c.given;
    EXPECT_EQ(text.Trimmed(), c.trimmed) << c.given;
  }
}

}  // namespace
}  // namespace halfstep
