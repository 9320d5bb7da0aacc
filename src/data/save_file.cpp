#include "data/save_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace halfstep {

namespace {

// The whole of a regular file, or nothing when there is none or it cannot be read whole. Reads
// go through istream::read, which reports a failing read (a directory, say) as a state rather
// than an exception.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::array<char, 4096> buffer;
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// What the game reads: a file that is missing or unreadable holds no slots.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  return ReadRegularFile(path).value_or(std::vector<std::uint8_t>{});
}

// The old file's bytes for rewriting: none when there is no file yet, nothing at all when a file
// is there but cannot be read whole, since writing then would wipe the slots it holds.
std::optional<std::vector<std::uint8_t>> ReadOldFile(const std::filesystem::path& path) {
  std::error_code error;
  bool exists = std::filesystem::exists(path, error);
  if (error) return std::nullopt;
  if (!exists) return std::vector<std::uint8_t>{};
  return ReadRegularFile(path);
}

bool WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();  // a full disk may only show when the last buffer is written out
  return static_cast<bool>(out);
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
  std::array<std::uint8_t, kSlotSize> slot{};
  if (s < 1 || s > kSlotCount) return slot;
  auto bytes = ReadFileBytes(path_);
  std::size_t start = kSlotSize * static_cast<std::size_t>(s - 1);
  for (std::size_t i = 0; i < kSlotSize && start + i < bytes.size(); ++i)
    slot[i] = bytes[start + i];
  return slot;
}

bool SaveFile::WriteSlot(int s, const SlotRecords& records) const {
  if (s < 1 || s > kSlotCount) return false;
  auto old = ReadOldFile(path_);
  if (!old) return false;
  std::vector<std::uint8_t>& bytes = *old;
  std::size_t start = kSlotSize * static_cast<std::size_t>(s - 1);
  // A slot written into a shorter file extends it up to the slot's last written byte; the
  // gaps become zeros.
  bytes.resize(std::max(bytes.size(), start + kSlotWrittenEnd), 0);
  std::array<std::uint8_t, kSlotSize> slot{};
  std::size_t keep = std::min(kSlotSize, bytes.size() - start);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), keep, slot.begin());
  EncodeSlot(records, slot);
  std::copy_n(slot.begin(), keep, bytes.begin() + static_cast<std::ptrdiff_t>(start));

  // The new file goes beside the old one and replaces it in one rename, so a crash, a kill or a
  // full disk part way leaves the old file, and every slot in it, as it was.
  std::filesystem::path temporary = path_;
  temporary += ".new";
  std::error_code error;
  if (!WriteWholeFile(temporary, bytes)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace halfstep
