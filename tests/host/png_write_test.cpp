/*
 * Checks WritePng by writing a picture into a scratch folder and reading it back in two ways. One
 * test takes the file apart by hand with ReadFile, Chunks and BigEndian32, to see that it is
 * stored as indexed colour with the frame's palette. Another lets libpng decode it to RGB and
 * compares each pixel with the palette entry its index names. The rest cover the scaling of colour
 * levels and the error for a path that cannot be written.
 */
#include "host/png_write.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_test_dir.h"

namespace halfstep {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// PNG stores its numbers high byte first. Reading past the end throws through at() and so fails
// the test.
std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes.at(at)} << 24 | std::uint32_t{bytes.at(at + 1)} << 16 |
         std::uint32_t{bytes.at(at + 2)} << 8 | bytes.at(at + 3);
}

// The chunks of a PNG file by type, each its data bytes (the last of a type wins).
std::map<std::string, Bytes> Chunks(const Bytes& file) {
  std::map<std::string, Bytes> chunks;
  // Skips the eight signature bytes.
  std::size_t at = 8;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes
  // surround the data. The checksum is stepped over, not verified, and a chunk cut short ends the
  // walk.
  while (at + 12 <= file.size()) {
    const std::uint32_t length = BigEndian32(file, at);
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    if (at + 12 + length > file.size()) break;
    chunks[type] = Bytes(file.begin() + at + 8, file.begin() + at + 8 + length);
    at += 12 + length;
  }
  return chunks;
}

// Every entry a different colour, so a pixel's colour tells its index.
Frame PatternFrame() {
  Frame frame;
  for (int i = 0; i < 256; ++i) {
    // The first level holds the low six bits of i and the third its top two, so no two entries
    // match, and none exceeds 63. Entry 200 gets 8, 50 and 63.
    frame.palette[i * 3] = static_cast<std::uint8_t>(i % 64);
    frame.palette[i * 3 + 1] = static_cast<std::uint8_t>(i / 4);
    frame.palette[i * 3 + 2] = static_cast<std::uint8_t>(i / 64 * 21);
  }
  for (std::size_t k = 0; k < frame.pixels.size(); ++k) {
    // The cast wraps modulo 256. As 7 is odd, 256 neighbouring pixels in a row use every index
    // once, and the added row number keeps the rows from simply continuing the pattern.
    frame.pixels[k] = static_cast<std::uint8_t>(k * 7 + k / kScreenWidth);
  }
  return frame;
}

TEST(WritePng, WritesAnIndexedPictureWithTheFramesPalette) {
  const TempDir dir;
  const auto path = dir.path() / "shot.png";
  const Frame frame = PatternFrame();
  WritePng(path, frame);

  const Bytes file = ReadFile(path);
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GE(file.size(), signature.size());
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  auto chunks = Chunks(file);
  // A missing chunk comes back empty from the map, so the size check fails before any byte is
  // read.
  const Bytes& header = chunks["IHDR"];
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(BigEndian32(header, 0), 320u);
  EXPECT_EQ(BigEndian32(header, 4), 200u);
  EXPECT_EQ(header[8], 8);  // bits per pixel
  EXPECT_EQ(header[9], 3);  // palette colour
  const Bytes& palette = chunks["PLTE"];
  ASSERT_EQ(palette.size(), 768u);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    ASSERT_EQ(palette[i], LevelToChannel(frame.palette[i])) << "palette byte " << i;
  }
}

TEST(WritePng, EveryPixelHasTheColourOfItsIndex) {
  const TempDir dir;
  const auto path = dir.path() / "shot.png";
  const Frame frame = PatternFrame();
  WritePng(path, frame);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  Bytes rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  ASSERT_EQ(rgb.size(), frame.pixels.size() * 3);
  for (std::size_t k = 0; k < frame.pixels.size(); ++k) {
    const int index = frame.pixels[k];
    for (int c = 0; c < 3; ++c) {
      ASSERT_EQ(rgb[k * 3 + c], LevelToChannel(frame.palette[index * 3 + c])) << "pixel " << k;
    }
  }
}

TEST(WritePng, ScalesLevelsRoundedAndClampsStrayOnes) {
  EXPECT_EQ(LevelToChannel(0), 0);
  EXPECT_EQ(LevelToChannel(1), 4);
  // 32 * 255 / 63 is about 129.5, so cutting off the fraction would give 129.
  EXPECT_EQ(LevelToChannel(32), 130);
  EXPECT_EQ(LevelToChannel(63), 255);
  EXPECT_EQ(LevelToChannel(64), 255);
  EXPECT_EQ(LevelToChannel(255), 255);
}

TEST(WritePng, NamesTheFileItCannotWrite) {
  const TempDir dir;
  const auto path = dir.path() / "no such folder" / "shot.png";
  try {
    WritePng(path, Frame{});
    FAIL() << "wrote into a missing folder";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace halfstep
