/*
 * Turns each game record into its fixed-size byte image and back. Fields go through a ByteWriter
 * or ByteReader one after another with no tags between them, so a field's offset is simply the sum
 * of the widths before it. Each Encode and its Decode must therefore list the same fields in the
 * same order and widths, and those widths must add up to kSize. Decoding checks no values; ranges
 * are left to the callers.
 */
#include "shell/records.h"

namespace halfstep {

// The widths add up to 96: name 10, eleven words 22, two 32-bit totals 8, four words 8, two
// 11-slot arrays 44, and two last words 4.
void PartyMember::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Name);
  for (auto v : {Weapon, Armour, Shield, Helmet, Str, Agi, MaxHP, MaxMP, HP, MP, Mpow}) w.I16(v);
  // EXP starts at byte 32, after the 10-byte name and eleven 2-byte words.
  w.I32(EXP);
  w.I32(EXPNext);
  for (auto v : {Level, OffMin, OffMax, Def}) w.I16(v);
  w.I16s(LearnLevel);
  w.I16s(SpellId);
  w.I16(TrainerSpell);
  w.I16(PowerFactor);
}

PartyMember PartyMember::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  PartyMember m;
  // The length given here must match the Name field, or every later field would be read from the
  // wrong offset.
  m.Name = r.Text<10>();
  for (auto* v : {&m.Weapon, &m.Armour, &m.Shield, &m.Helmet, &m.Str, &m.Agi, &m.MaxHP, &m.MaxMP,
                  &m.HP, &m.MP, &m.Mpow}) {
    *v = r.I16();
  }
  m.EXP = r.I32();
  m.EXPNext = r.I32();
  for (auto* v : {&m.Level, &m.OffMin, &m.OffMax, &m.Def}) *v = r.I16();
  r.I16s(m.LearnLevel);
  r.I16s(m.SpellId);
  m.TrainerSpell = r.I16();
  m.PowerFactor = r.I16();
  return m;
}

void ItemDef::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Name);
  w.I32(Price);
  for (auto v : {Kind, WearClass, PowerMin, PowerMax, Defence}) w.I16(v);
}

// Also run by DecodeTable for each table entry; a blank, zero-filled entry gives zero in every
// number.
ItemDef ItemDef::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  ItemDef d;
  d.Name = r.Text<16>();
  d.Price = r.I32();
  for (auto* v : {&d.Kind, &d.WearClass, &d.PowerMin, &d.PowerMax, &d.Defence}) *v = r.I16();
  return d;
}

void SpellDef::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Name);
  for (auto v : {Cost, TargetSide, PowerMin, PowerMax, Scope}) w.I16(v);
}

SpellDef SpellDef::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  SpellDef d;
  d.Name = r.Text<11>();
  for (auto* v : {&d.Cost, &d.TargetSide, &d.PowerMin, &d.PowerMax, &d.Scope}) *v = r.I16();
  return d;
}

// Offsets: chests 0, colours 50, inventory ids 58, quantities 240, gold 422, story flags 426, tick
// 446, countdown 450, ending at 452. Inventory slot 0 is stored too, although unused.
void StateBlock::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.I16s(ChestItem);
  for (auto v : {TitleColour, TextColour, BorderColour, BorderStep}) w.I16(v);
  w.I16s(InvId);
  w.I16s(InvQty);
  w.F32(Gold);
  w.I16s(StoryFlag);
  w.I32(DelayTick);
  w.I16(EncounterCountdown);
}

StateBlock StateBlock::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  StateBlock s;
  r.I16s(s.ChestItem);
  for (auto* v : {&s.TitleColour, &s.TextColour, &s.BorderColour, &s.BorderStep}) *v = r.I16();
  r.I16s(s.InvId);
  r.I16s(s.InvQty);
  s.Gold = r.F32();
  r.I16s(s.StoryFlag);
  s.DelayTick = r.I32();
  s.EncounterCountdown = r.I16();
  return s;
}

// Fifteen 2-byte words make the 30 bytes; swapping two names here without swapping them in Decode
// would still fit the size but exchange their values.
void PositionBlock::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  for (auto v : {DrawnX, DrawnY, Area, LastTile, WalkerLook, AnimFrame, X, Y, Facing, RideAArea,
                 RideAX, RideAY, RideBArea, RideBX, RideBY}) {
    w.I16(v);
  }
}

PositionBlock PositionBlock::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  PositionBlock p;
  for (auto* v :
       {&p.DrawnX, &p.DrawnY, &p.Area, &p.LastTile, &p.WalkerLook, &p.AnimFrame, &p.X, &p.Y,
        &p.Facing, &p.RideAArea, &p.RideAX, &p.RideAY, &p.RideBArea, &p.RideBX, &p.RideBY}) {
    *v = r.I16();
  }
  return p;
}

}  // namespace halfstep
