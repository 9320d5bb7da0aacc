/*
 * Converts monster and encounter records to and from their fixed byte layouts. Each function walks
 * the bytes once from the front, so a field's offset follows from the fields before it, and Encode
 * and Decode must name the same fields in the same order.
 */
#include "data/monster_records.h"

namespace halfstep {

void MonsterRecord::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Name);
  for (auto v : {HP, MaxHP, Gold, EXP, DropItem}) w.I16(v);
  // The name's 10 bytes and five 2-byte numbers come first, which puts this filler at offset 20.
  w.I16(0);
  for (auto v : {Level, Agi, Str, DropChance1, DropChance2}) w.I16(v);
  w.Text(Skill1Name);
  w.Text(Skill2Name);
  for (auto v :
       {Skill1Chance, Skill2Chance, Skill1Single, Skill2Single, AttackMin, AttackMax, Skill1Min,
        Skill1Max, Skill2Min, Skill2Max, Def, Mpow, Skill1Magic, Skill2Magic, NoEscape}) {
    w.I16(v);
  }
}

MonsterRecord MonsterRecord::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  MonsterRecord m;
  m.Name = r.Text<10>();
  for (auto* v : {&m.HP, &m.MaxHP, &m.Gold, &m.EXP, &m.DropItem}) *v = r.I16();
  // Without this skip, Level and every later field would be read two bytes early.
  r.Skip(2);
  for (auto* v : {&m.Level, &m.Agi, &m.Str, &m.DropChance1, &m.DropChance2}) *v = r.I16();
  m.Skill1Name = r.Text<12>();
  m.Skill2Name = r.Text<12>();
  for (auto* v : {&m.Skill1Chance, &m.Skill2Chance, &m.Skill1Single, &m.Skill2Single, &m.AttackMin,
                  &m.AttackMax, &m.Skill1Min, &m.Skill1Max, &m.Skill2Min, &m.Skill2Max, &m.Def,
                  &m.Mpow, &m.Skill1Magic, &m.Skill2Magic, &m.NoEscape}) {
    *v = r.I16();
  }
  return m;
}

void EncounterRecord::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.I16s(MonsterNumber);
  w.I16s(MonsterChance);
  w.I16(OneBelow);
  w.I16(TwoSpan);
  w.I16(0);
}

EncounterRecord EncounterRecord::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  EncounterRecord e;
  r.I16s(e.MonsterNumber);
  r.I16s(e.MonsterChance);
  e.OneBelow = r.I16();
  e.TwoSpan = r.I16();
  // The last two of the 26 bytes are left unread.
  return e;
}

}  // namespace halfstep
