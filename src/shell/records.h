// The game-state records and the two read-only tables. Their byte layouts are also the save
// file's, so each record reads and writes its fields one by one at their offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/bytes.h"

namespace halfstep {

inline constexpr int kSpellSlots = 11;  // slots 0..9 from the learn table, 10 the trainer's
inline constexpr int kTrainerSlot = 10;

struct PartyMember {
  static constexpr std::size_t kSize = 96;

  FixedText<10> Name;
  std::int16_t Weapon = 0, Armour = 0, Shield = 0, Helmet = 0;
  std::int16_t Str = 0, Agi = 0, MaxHP = 0, MaxMP = 0, HP = 0, MP = 0, Mpow = 0;
  std::int32_t EXP = 0, EXPNext = 0;
  std::int16_t Level = 0, OffMin = 0, OffMax = 0, Def = 0;
  std::array<std::int16_t, kSpellSlots> LearnLevel{};
  std::array<std::int16_t, kSpellSlots> SpellId{};
  std::int16_t TrainerSpell = 0, PowerFactor = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static PartyMember Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const PartyMember&) const = default;
};

inline constexpr int kItemCount = 76;
inline constexpr int kSpellCount = 20;

// Item kinds.
inline constexpr std::int16_t kKindUsable = 1, kKindWeapon = 2, kKindArmour = 3, kKindHelmet = 4,
                              kKindShield = 5;

struct ItemDef {
  static constexpr std::size_t kSize = 30;

  FixedText<16> Name;
  std::int32_t Price = 0;
  std::int16_t Kind = 0, WearClass = 0, PowerMin = 0, PowerMax = 0, Defence = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static ItemDef Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const ItemDef&) const = default;
};

struct SpellDef {
  static constexpr std::size_t kSize = 21;

  FixedText<11> Name;
  std::int16_t Cost = 0, TargetSide = 0, PowerMin = 0, PowerMax = 0, Scope = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static SpellDef Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const SpellDef&) const = default;
};

inline constexpr int kChestCount = 25;
inline constexpr int kInventorySlots = 91;  // slots 0..90; 0 is never used
inline constexpr int kStoryFlags = 10;

struct StateBlock {
  static constexpr std::size_t kSize = 452;

  std::array<std::int16_t, kChestCount> ChestItem{};
  std::int16_t TitleColour = 0, TextColour = 0, BorderColour = 0, BorderStep = 0;
  std::array<std::int16_t, kInventorySlots> InvId{};
  std::array<std::int16_t, kInventorySlots> InvQty{};
  float Gold = 0;
  std::array<std::int16_t, kStoryFlags> StoryFlag{};
  std::int32_t DelayTick = 0;
  std::int16_t EncounterCountdown = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static StateBlock Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const StateBlock&) const = default;
};

// Walker facings: the offset of the facing's images within a look.
inline constexpr std::int16_t kFacingDown = 0, kFacingUp = 2, kFacingLeft = 4, kFacingRight = 6;
inline constexpr std::int16_t kRiddenArea = 99;  // the area field of an object being ridden

struct PositionBlock {
  static constexpr std::size_t kSize = 30;

  std::int16_t DrawnX = 0, DrawnY = 0, Area = 0, LastTile = 0, WalkerLook = 0, AnimFrame = 0;
  std::int16_t X = 0, Y = 0, Facing = 0;
  std::int16_t RideAArea = 0, RideAX = 0, RideAY = 0;
  std::int16_t RideBArea = 0, RideBX = 0, RideBY = 0;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static PositionBlock Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const PositionBlock&) const = default;
};

// A whole table as its image file stores it: entry 0 first, each entry at its size.
template <typename Record, std::size_t N>
std::array<Record, N> DecodeTable(std::span<const std::uint8_t> payload) {
  std::array<Record, N> table{};
  std::array<std::uint8_t, Record::kSize> entry{};
  for (std::size_t i = 0; i < N; ++i) {
    entry.fill(0);  // a short payload leaves the rest of the table zero
    for (std::size_t b = 0; b < Record::kSize; ++b) {
      std::size_t at = i * Record::kSize + b;
      if (at < payload.size()) entry[b] = payload[at];
    }
    table[i] = Record::Decode(entry);
  }
  return table;
}

}  // namespace halfstep
