// The save file: three slots of 1900 bytes, each a marker byte and a copy of the game-state
// records at fixed offsets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "shell/records.h"

namespace halfstep {

inline constexpr std::size_t kSlotSize = 1900;
inline constexpr int kSlotCount = 3;
inline constexpr char kSaveFileName[] = "gamedata/savefile.dat";

// Offsets inside a slot.
inline constexpr std::size_t kSlotMarker = 0;
inline constexpr std::size_t kSlotState = 1;
inline constexpr std::size_t kSlotPosition = 459;
inline constexpr std::array<std::size_t, 4> kSlotMember{499, 599, 699, 799};
inline constexpr std::array<std::size_t, 2> kSlotReserved{919, 1529};
inline constexpr std::size_t kSlotWrittenEnd = 1533;  // a write reaches no further than this
// The end of the last member record: a slot shorter than this is cut short.
inline constexpr std::size_t kSlotRecordsEnd = kSlotMember.back() + PartyMember::kSize;

struct SlotRecords {
  StateBlock state{};
  PositionBlock pos{};
  std::array<PartyMember, 4> party{};
  bool operator==(const SlotRecords&) const = default;
};

// Writes the marker "X", the records and the reserved zeros over `slot`, leaving its other
// bytes as they were.
void EncodeSlot(const SlotRecords& records, std::span<std::uint8_t, kSlotSize> slot);
SlotRecords DecodeSlot(std::span<const std::uint8_t, kSlotSize> slot);

// The whole-slot image of some records: marker, records, zeros elsewhere.
std::array<std::uint8_t, kSlotSize> SlotImage(const SlotRecords& records);

class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Creates an empty file when there is none.
  void EnsureExists() const;
  // Marker bytes of slots 1..3 at index 1..3; a marker beyond the end of the file reads 0.
  std::array<std::uint8_t, kSlotCount + 1> ReadMarkers() const;
  // Slot s (1..3); bytes beyond the end of the file read as 0. Only the slot's own bytes are
  // read, however long the file is.
  std::array<std::uint8_t, kSlotSize> ReadSlot(int s) const;
  // Whether the file holds every record of slot s, not a slot cut short.
  bool HoldsRecordsOf(int s) const;
  // Writes slot s by writing the whole new file beside the old one and renaming it over it, so
  // a failed or killed write leaves every slot as it was. Every byte outside the slot's written
  // fields is kept. Returns false when the file could not be written.
  bool WriteSlot(int s, const SlotRecords& records) const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace halfstep
