/*
 * Writes palette-indexed pixels to a PNG file through libpng's simplified interface, after
 * widening the palette levels to 8-bit channels. The overload for a Frame only passes the screen's
 * size and arrays on to the general one, which converts the palette, writes the file and turns a
 * failure into an exception.
 */
#include "host/png_write.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace halfstep {
namespace {

constexpr int kPaletteSize = 256;
constexpr int kMaxLevel = 63;

std::array<std::uint8_t, kPaletteSize * 3> PaletteAsBytes(
    const std::array<std::uint8_t, kPaletteSize * 3>& levels) {
  std::array<std::uint8_t, kPaletteSize * 3> bytes{};
  std::transform(levels.begin(), levels.end(), bytes.begin(), LevelToChannel);
  return bytes;
}

}  // namespace

std::uint8_t LevelToChannel(std::uint8_t level) {
  const int clamped = std::min<int>(level, kMaxLevel);
  // Adding half the divisor rounds to nearest: level 32 gives (8160 + 31) / 63 = 130, where plain
  // division would give 129.
  return static_cast<std::uint8_t>((clamped * 255 + kMaxLevel / 2) / kMaxLevel);
}

void WritePng(const std::filesystem::path& path, const Frame& frame) {
  WritePng(path, kScreenWidth, kScreenHeight, frame.pixels.data(), frame.palette);
}

void WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
              const std::array<std::uint8_t, 256 * 3>& levels) {
  // The simplified interface reports errors through its return value, which keeps
  // libpng's longjmp away from C++ objects.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = kPaletteSize;
  const auto palette = PaletteAsBytes(levels);
  // The row stride equals the width, so the rows must be packed with no padding between them.
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, pixels, width, palette.data());
  if (!ok) {
    const std::string reason = image.message[0] ? image.message : "cannot be written";
    png_image_free(&image);
    throw std::runtime_error(path.string() + ": " + reason);
  }
}

}  // namespace halfstep
