#include "host/sdl/frame_scaling.h"

#include <algorithm>

#include "host/png_write.h"

namespace halfstep {
namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

Viewport Centred(int outputWidth, int outputHeight, int width, int height) {
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace

ColourTable BuildColourTable(const Frame& frame) {
  ColourTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::uint32_t red = LevelToChannel(frame.palette[i * 3]);
    const std::uint32_t green = LevelToChannel(frame.palette[i * 3 + 1]);
    const std::uint32_t blue = LevelToChannel(frame.palette[i * 3 + 2]);
    table[i] = 0xFF000000u | (red << 16) | (green << 8) | blue;
  }
  return table;
}

void ConvertFrame(const Frame& frame, const ColourTable& table, std::uint32_t* out) {
  std::transform(frame.pixels.begin(), frame.pixels.end(), out,
                 [&table](std::uint8_t index) { return table[index]; });
}

Viewport AspectViewport(int outputWidth, int outputHeight) {
  // Compare widths scaled by 3 against heights scaled by 4 to stay in integers.
  if (outputWidth * 3 >= outputHeight * 4) {
    return Centred(outputWidth, outputHeight, (outputHeight * 4 + 1) / 3, outputHeight);
  }
  return Centred(outputWidth, outputHeight, outputWidth, (outputWidth * 3 + 2) / 4);
}

Viewport IntegerViewport(int outputWidth, int outputHeight) {
  const int factor =
      std::max(1, std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight));
  return Centred(outputWidth, outputHeight, kScreenWidth * factor, kScreenHeight * factor);
}

int CoveringScaleFactor(const Viewport& viewport, int maxTextureSize) {
  int factor =
      std::max({1, CeilDiv(viewport.width, kScreenWidth), CeilDiv(viewport.height, kScreenHeight)});
  if (maxTextureSize > 0) factor = std::min(factor, std::max(1, maxTextureSize / kScreenWidth));
  return factor;
}

}  // namespace halfstep
