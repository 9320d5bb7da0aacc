/*
 * Moves pictures between PNG bytes in memory and arrays of palette indices, using libpng's
 * simplified interface. Reading keeps the indices and drops the file's colours; writing supplies
 * the colours from the game's palette. Each failing libpng call has its message copied, its image
 * freed and a DataError thrown, in that order.
 */
#include "data/indexed_png.h"

#include <png.h>

#include <algorithm>

#include "data/data_error.h"
#include "host/png_write.h"

namespace halfstep {

namespace {

// Pictures larger than this are not art for this game.
constexpr png_uint_32 kMaxSide = 4096;

std::string Reason(const png_image& image, const char* fallback) {
  return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

}  // namespace

// The simplified libpng interface reports errors through return values, which keeps libpng's
// longjmp away from C++ objects. For a colour-mapped file read into a colour-mapped format it
// hands back the file's own indices.
IndexedImage ReadIndexedPng(const std::string& label, std::span<const std::uint8_t> png) {
  png_image image{};
  // libpng refuses an image whose version field is not set, so this comes before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    std::string reason = Reason(image, "is not a PNG file");
    png_image_free(&image);
    throw DataError(label, "cannot be read as a PNG: " + reason);
  }
  // At this point format still describes the file itself; it is overwritten below with the layout
  // wanted for the output, so the test has to come first.
  if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
    png_image_free(&image);
    throw DataError(label, "is not an indexed (palette) PNG; save it with the game's palette");
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    throw DataError(label, "has an unusable size " + std::to_string(image.width) + " x " +
                               std::to_string(image.height));
  }
  IndexedImage result;
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  // One byte per pixel. The side limit checked above keeps this to at most 4096 x 4096, or
  // 16777216 bytes.
  result.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  // Room for 256 RGBA entries, the most a colour map can hold. libpng needs somewhere to put the
  // colours, which are then discarded.
  std::vector<std::uint8_t> colormap(256 * 4);
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, colormap.data())) {
    std::string reason = Reason(image, "its pixels cannot be read");
    png_image_free(&image);
    throw DataError(label, "cannot be read as a PNG: " + reason);
  }
  return result;
}

std::vector<std::uint8_t> WriteIndexedPng(const IndexedImage& image, const PaletteLevels& palette) {
  std::array<std::uint8_t, 256 * 3> colours{};
  std::transform(palette.begin(), palette.end(), colours.begin(), LevelToChannel);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 256;
  png_alloc_size_t size = 0;
  // The first pass only measures: it sets size to the bytes needed, so the buffer can be allocated
  // before the second pass encodes into it. The row stride is the width, as rows are stored
  // without padding.
  if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), image.width,
                                       colours.data())) {
    std::string reason = Reason(png, "cannot be encoded");
    png_image_free(&png);
    throw DataError("PNG", reason);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), image.width,
                                 colours.data())) {
    std::string reason = Reason(png, "cannot be encoded");
    png_image_free(&png);
    throw DataError("PNG", reason);
  }
  // The second pass sets size to the bytes it wrote, and the buffer is fitted to that.
  bytes.resize(size);
  return bytes;
}

}  // namespace halfstep
