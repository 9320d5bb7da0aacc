/*
 * Converts between an image file's bytes and its payload. Reading checks the header and both size
 * limits before it copies anything out; writing builds the same layout from a header and a
 * payload.
 */
#include "data/image_file.h"

#include "data/data_error.h"

namespace halfstep {

std::vector<std::uint8_t> ReadImageFilePayload(const std::string& label,
                                               std::span<const std::uint8_t> file,
                                               std::size_t tableSize, ImageFileHeader* header) {
  if (file.size() < kImageFileHeaderSize) {
    throw DataError(label, "is too short for its 7-byte header");
  }
  if (file[0] != kImageFileMark)
    throw DataError(label, "has a bad header (first byte is not 0xFD)");
  // Words are stored low byte first: 0x34 then 0x12 reads as 0x1234. The size check above must
  // come before this, as the last word ends at byte 6.
  auto word = [&](std::size_t at) {
    return static_cast<std::uint16_t>(file[at] | (file[at + 1] << 8));
  };
  ImageFileHeader read{word(1), word(3), word(5)};
  if (read.length > tableSize) {
    throw DataError(label, "payload of " + std::to_string(read.length) +
                               " bytes is longer than its table of " + std::to_string(tableSize));
  }
  // The file holds at least the header here, so the subtraction cannot wrap. Bytes after the
  // promised length are ignored.
  if (file.size() - kImageFileHeaderSize < read.length) {
    throw DataError(label, "is too short: its header promises " + std::to_string(read.length) +
                               " bytes, the file holds " +
                               std::to_string(file.size() - kImageFileHeaderSize));
  }
  // Filled in only after every check has passed, so a throw leaves the caller's header untouched.
  if (header) *header = read;
  auto payload = file.subspan(kImageFileHeaderSize, read.length);
  return std::vector<std::uint8_t>(payload.begin(), payload.end());
}

std::vector<std::uint8_t> WriteImageFile(const ImageFileHeader& header,
                                         std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> file{kImageFileMark};
  // The length word comes from the payload itself; header.length is not used.
  for (std::uint16_t w :
       {header.segment, header.offset, static_cast<std::uint16_t>(payload.size())}) {
    file.push_back(static_cast<std::uint8_t>(w & 0xFF));
    file.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  file.insert(file.end(), payload.begin(), payload.end());
  return file;
}

}  // namespace halfstep
