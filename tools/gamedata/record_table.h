// Files of fixed-size records: encoding a list of records and decoding every record a file holds
// (a last partial record reads as if the file went on with zeros).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "file_set.h"

namespace halfstep {

template <typename Record>
Bytes EncodeRecords(const std::vector<Record>& records) {
  Bytes bytes(records.size() * Record::kSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].Encode(
        std::span<std::uint8_t, Record::kSize>(bytes.data() + i * Record::kSize, Record::kSize));
  }
  return bytes;
}

template <typename Record>
Record DecodeRecordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::array<std::uint8_t, Record::kSize> entry{};
  if (offset < bytes.size()) {
    std::size_t n = std::min(Record::kSize, bytes.size() - offset);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), n, entry.begin());
  }
  return Record::Decode(entry);
}

template <typename Record>
std::vector<Record> DecodeRecords(std::span<const std::uint8_t> bytes) {
  std::size_t count = (bytes.size() + Record::kSize - 1) / Record::kSize;
  std::vector<Record> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    records.push_back(DecodeRecordAt<Record>(bytes, i * Record::kSize));
  return records;
}

}  // namespace halfstep
