#include "data/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <vector>

#include "data/file_replace.h"

namespace halfstep {

namespace {

constexpr std::size_t kCopyChunk = 65536;

std::size_t SlotStart(int s) { return kSlotSize * static_cast<std::size_t>(s - 1); }

// Bytes [offset, offset + size) of the old file, zeros where it has none.
bool ReadOld(int oldFd, std::uint64_t offset, std::span<std::uint8_t> bytes) {
  std::fill(bytes.begin(), bytes.end(), 0);
  return oldFd < 0 || ReadUpTo(oldFd, offset, bytes.data(), bytes.size()) >= 0;
}

// The old file from `offset` to its end, in pieces, so that a long file costs no memory.
bool CopyRest(int oldFd, std::uint64_t offset, int newFd) {
  if (oldFd < 0) return true;
  std::vector<std::uint8_t> chunk(kCopyChunk);
  for (;;) {
    long got = ReadUpTo(oldFd, offset, chunk.data(), chunk.size());
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(newFd, chunk.data(), static_cast<std::size_t>(got))) return false;
    offset += static_cast<std::uint64_t>(got);
  }
}

std::uint64_t SizeOf(int fd) {
  struct stat status {};
  return fd >= 0 && fstat(fd, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

// The new file: the old bytes before the slot, the slot with its fields written, the old bytes
// after it. A slot written into a shorter file extends it up to the slot's last written byte;
// the gaps become zeros.
bool FillWithSlot(int s, const SlotRecords& records, int oldFd, int newFd) {
  const std::size_t start = SlotStart(s);
  const std::uint64_t newSize = std::max<std::uint64_t>(SizeOf(oldFd), start + kSlotWrittenEnd);
  std::vector<std::uint8_t> before(start);
  std::array<std::uint8_t, kSlotSize> slot{};
  if (!ReadOld(oldFd, 0, before) || !ReadOld(oldFd, start, slot)) return false;
  EncodeSlot(records, slot);
  std::size_t slotBytes =
      static_cast<std::size_t>(std::min<std::uint64_t>(kSlotSize, newSize - start));
  return WriteAll(newFd, before.data(), before.size()) && WriteAll(newFd, slot.data(), slotBytes) &&
         CopyRest(oldFd, start + kSlotSize, newFd);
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
  // No O_TRUNC: a file that is there keeps every byte; a folder of that name is left alone.
  UniqueFd created(open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
}

std::array<std::uint8_t, kSlotCount + 1> SaveFile::ReadMarkers() const {
  std::array<std::uint8_t, kSlotCount + 1> markers{};
  UniqueFd file = OpenRegularForReading(path_);
  if (!file.Valid()) return markers;
  for (int s = 1; s <= kSlotCount; ++s) {
    if (ReadUpTo(file.Get(), SlotStart(s), &markers[s], 1) != 1) markers[s] = 0;
  }
  return markers;
}

std::array<std::uint8_t, kSlotSize> SaveFile::ReadSlot(int s) const {
  std::array<std::uint8_t, kSlotSize> slot{};
  if (s < 1 || s > kSlotCount) return slot;
  UniqueFd file = OpenRegularForReading(path_);
  if (file.Valid() && ReadUpTo(file.Get(), SlotStart(s), slot.data(), slot.size()) < 0)
    slot.fill(0);
  return slot;
}

bool SaveFile::HoldsRecordsOf(int s) const {
  if (s < 1 || s > kSlotCount) return false;
  UniqueFd file = OpenRegularForReading(path_);
  struct stat status {};
  return file.Valid() && fstat(file.Get(), &status) == 0 &&
         static_cast<std::uint64_t>(status.st_size) >= SlotStart(s) + kSlotRecordsEnd;
}

bool SaveFile::WriteSlot(int s, const SlotRecords& records) const {
  if (s < 1 || s > kSlotCount) return false;
  return ReplaceFile(path_,
                     [&](int oldFd, int newFd) { return FillWithSlot(s, records, oldFd, newFd); });
}

}  // namespace halfstep
