#include "data/save_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace halfstep {

namespace {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

template <typename Record>
void Put(const Record& record, std::span<std::uint8_t, kSlotSize> slot, std::size_t offset) {
  record.Encode(slot.subspan(offset).template first<Record::kSize>());
}

template <typename Record>
Record Get(std::span<const std::uint8_t, kSlotSize> slot, std::size_t offset) {
  return Record::Decode(slot.subspan(offset).template first<Record::kSize>());
}

}  // namespace

void EncodeSlot(const SlotRecords& records, std::span<std::uint8_t, kSlotSize> slot) {
  slot[kSlotMarker] = 'X';
  Put(records.state, slot, kSlotState);
  Put(records.pos, slot, kSlotPosition);
  for (int m = 0; m < 4; ++m) Put(records.party[m], slot, kSlotMember[m]);
  for (std::size_t at : kSlotReserved) std::fill_n(slot.begin() + at, 4, 0);
}

SlotRecords DecodeSlot(std::span<const std::uint8_t, kSlotSize> slot) {
  SlotRecords records;
  records.state = Get<StateBlock>(slot, kSlotState);
  records.pos = Get<PositionBlock>(slot, kSlotPosition);
  for (int m = 0; m < 4; ++m) records.party[m] = Get<PartyMember>(slot, kSlotMember[m]);
  return records;
}

std::array<std::uint8_t, kSlotSize> SlotImage(const SlotRecords& records) {
  std::array<std::uint8_t, kSlotSize> slot{};
  EncodeSlot(records, slot);
  return slot;
}

void SaveFile::EnsureExists() const {
  std::error_code error;
  if (std::filesystem::exists(path_, error)) return;
  std::ofstream create(path_, std::ios::binary);
}

std::array<std::uint8_t, kSlotCount + 1> SaveFile::ReadMarkers() const {
  auto bytes = ReadFileBytes(path_);
  std::array<std::uint8_t, kSlotCount + 1> markers{};
  for (int s = 1; s <= kSlotCount; ++s) {
    std::size_t at = kSlotSize * (s - 1);
    markers[s] = at < bytes.size() ? bytes[at] : 0;
  }
  return markers;
}

std::array<std::uint8_t, kSlotSize> SaveFile::ReadSlot(int s) const {
  auto bytes = ReadFileBytes(path_);
  std::array<std::uint8_t, kSlotSize> slot{};
  std::size_t start = kSlotSize * (s - 1);
  for (std::size_t i = 0; i < kSlotSize && start + i < bytes.size(); ++i) slot[i] = bytes[start + i];
  return slot;
}

bool SaveFile::WriteSlot(int s, const SlotRecords& records) const {
  auto bytes = ReadFileBytes(path_);
  std::size_t start = kSlotSize * (s - 1);
  // A slot written into a shorter file extends it up to the slot's last written byte; the
  // gaps become zeros.
  bytes.resize(std::max(bytes.size(), start + kSlotWrittenEnd), 0);
  std::array<std::uint8_t, kSlotSize> slot{};
  std::size_t keep = std::min(kSlotSize, bytes.size() - start);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), keep, slot.begin());
  EncodeSlot(records, slot);
  std::copy_n(slot.begin(), keep, bytes.begin() + static_cast<std::ptrdiff_t>(start));

  std::filesystem::path temporary = path_;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace halfstep
