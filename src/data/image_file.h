// Image files (item.BSV, magic.bsv, ztiles.bsv): a 7-byte header (0xFD, then a segment, an
// offset and a length L as 16-bit words) and L bytes copied to the start of a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace halfstep {

inline constexpr std::size_t kImageFileHeaderSize = 7;
inline constexpr std::uint8_t kImageFileMark = 0xFD;

struct ImageFileHeader {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
};

// The payload of an image file whose table holds `tableSize` bytes. A wrong mark, a short
// file or a payload longer than the table is a DataError naming `label`.
std::vector<std::uint8_t> ReadImageFilePayload(const std::string& label,
                                               std::span<const std::uint8_t> file,
                                               std::size_t tableSize,
                                               ImageFileHeader* header = nullptr);

std::vector<std::uint8_t> WriteImageFile(const ImageFileHeader& header,
                                         std::span<const std::uint8_t> payload);

}  // namespace halfstep
