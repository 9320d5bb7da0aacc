/*
 * Turns palette frames into ARGB pixels, places the picture in the output, and rescales on the
 * processor only what changed. SoftwareScaler works out one table of taps per axis when built,
 * since the filter treats columns and rows independently. A rectangle from ChangedArea goes
 * through ViewportArea to become viewport pixels, and Paint then blends just those from the taps.
 * The taps fit one viewport size and factor, so a change of either needs a new scaler.
 */
#include "host/sdl/frame_scaling.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/png_write.h"

namespace halfstep {
namespace {

// Rounds up for a >= 0 and b > 0: 641 / 320 gives 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

constexpr int kWeightOne = 256;

// Linear filtering of the enlarged screen (screenSize x factor texels) down to viewportSize
// pixels: each pixel centre falls between two texels, and those belong to one screen pixel
// except at the seams between two.
std::vector<Tap> AxisTaps(int screenSize, int viewportSize, int factor) {
  const int texels = screenSize * factor;
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(viewportSize, 0)));
  for (int i = 0; i < viewportSize; ++i) {
    // The two halves map pixel centres to texel centres. With 320 screen pixels, factor 2 and a
    // viewport of 480, pixel 1 lands at 1.5 * 640 / 480 - 0.5 = 1.5: texel 1, fraction 0.5. Texel
    // 2 belongs to the next screen pixel, so the tap is source 0 with weight 128.
    const double at = (i + 0.5) * texels / viewportSize - 0.5;
    int texel = static_cast<int>(std::floor(at));
    double fraction = at - texel;
    if (texel < 0) {
      texel = 0;
      fraction = 0;
    } else if (texel >= texels - 1) {
      // The last texel counts as a seam below, and only the zero fraction keeps weight off a pixel
      // beyond the edge.
      texel = texels - 1;
      fraction = 0;
    }
    const int source = texel / factor;
    const bool seam = (texel + 1) / factor != source;
    taps[i] = {source, seam ? static_cast<int>(std::lround(fraction * kWeightOne)) : 0};
  }
  return taps;
}

// The first and one past the last tap that reads any of screen pixels first..last.
std::pair<int, int> TapSpan(const std::vector<Tap>& taps, int first, int last) {
  auto reads = [&](const Tap& tap) {
    // A tap also reads the pixel after its source when it has weight, so a change in pixel `first`
    // reaches taps whose source is the one before.
    return (tap.source >= first && tap.source <= last) ||
           (tap.source == first - 1 && tap.nextWeight > 0);
  };
  int begin = 0;
  const int size = static_cast<int>(taps.size());
  while (begin < size && !reads(taps[begin])) ++begin;
  // Sources never decrease along the axis, so the taps that read the range are contiguous. If a
  // shrunken viewport skips the range altogether, begin and end are equal and the span is empty.
  int end = begin;
  while (end < size && reads(taps[end])) ++end;
  return {begin, end};
}

// a and b mixed channel by channel, with weight 256ths of b.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
  const std::uint32_t w = static_cast<std::uint32_t>(weight);
  const std::uint32_t keep = kWeightOne - w;
  // Works on two channels at once. The weights add up to 256, so each product sum is at most 255 *
  // 256 and fits the 16 bits between channels without carrying into its neighbour.
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  // Alpha and green are shifted down before multiplying, which leaves their results already in the
  // right bytes. Two opaque pixels stay opaque.
  const std::uint32_t alphaGreen =
      ((((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * w)) & 0xFF00FF00u;
  return redBlue | alphaGreen;
}

Viewport Centred(int outputWidth, int outputHeight, int width, int height) {
  // The offsets turn negative when the picture is larger than the output.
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
    // Rounds the width to nearest: an output of 1920 x 1080 gives 4321 / 3 = 1440, placed at x =
    // 240.
    return Centred(outputWidth, outputHeight, (outputHeight * 4 + 1) / 3, outputHeight);
  }
  return Centred(outputWidth, outputHeight, outputWidth, (outputWidth * 3 + 2) / 4);
}

Viewport IntegerViewport(int outputWidth, int outputHeight) {
  // The tighter axis decides: 1000 x 700 allows 3 both ways, so the picture is 960 x 600 at (20,
  // 50).
  const int factor =
      std::max(1, std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight));
  return Centred(outputWidth, outputHeight, kScreenWidth * factor, kScreenHeight * factor);
}

int CoveringScaleFactor(const Viewport& viewport, int maxTextureSize) {
  // The axis needing more enlargement decides: a 960 x 720 viewport needs 3 across but 4 down, so
  // the factor is 4.
  int factor =
      std::max({1, CeilDiv(viewport.width, kScreenWidth), CeilDiv(viewport.height, kScreenHeight)});
  // Checking the width is enough, because it is the longer side of the screen.
  if (maxTextureSize > 0) factor = std::min(factor, std::max(1, maxTextureSize / kScreenWidth));
  return factor;
}

Rect ChangedArea(const Frame& before, const Frame& after) {
  // A new palette can recolour pixels whose indices are unchanged, so comparing indices would miss
  // them.
  if (before.palette != after.palette) return {0, 0, kScreenWidth, kScreenHeight};
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* was = before.pixels.data() + y * kScreenWidth;
    const std::uint8_t* now = after.pixels.data() + y * kScreenWidth;
    // Skipping equal rows also guarantees that both scans below meet a difference before they run
    // off the row.
    if (std::equal(was, was + kScreenWidth, now)) continue;
    top = std::min(top, y);
    bottom = y;
    int x = 0;
    while (was[x] == now[x]) ++x;
    left = std::min(left, x);
    x = kScreenWidth - 1;
    while (was[x] == now[x]) --x;
    right = std::max(right, x);
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// A factor below 1 is raised to 1, since AxisTaps divides by it.
SoftwareScaler::SoftwareScaler(int viewportWidth, int viewportHeight, int factor)
    : columns_(AxisTaps(kScreenWidth, viewportWidth, std::max(factor, 1))),
      rows_(AxisTaps(kScreenHeight, viewportHeight, std::max(factor, 1))) {}

Rect SoftwareScaler::ViewportArea(const Rect& screenArea) const {
  if (screenArea.Empty()) return {};
  // TapSpan takes an inclusive last pixel but returns an exclusive end, hence the -1 here and the
  // plain differences below.
  const auto [left, right] = TapSpan(columns_, screenArea.x, screenArea.x + screenArea.width - 1);
  const auto [top, bottom] = TapSpan(rows_, screenArea.y, screenArea.y + screenArea.height - 1);
  return {left, top, right - left, bottom - top};
}

void SoftwareScaler::Paint(const Frame& frame, const ColourTable& table, const Rect& viewportArea,
                           std::uint32_t* out, int pitch) const {
  auto colour = [&](int x, int y) { return table[frame.pixels[y * kScreenWidth + x]]; };
  // The pixel after the last one never carries weight; reading it again keeps inside the frame.
  auto next = [](int source, int size) { return std::min(source + 1, size - 1); };
  for (int oy = viewportArea.y; oy < viewportArea.y + viewportArea.height; ++oy) {
    const Tap row = rows_[oy];
    const int below = next(row.source, kScreenHeight);
    // The pitch counts pixels, not bytes, and `out` is the viewport's top left even when only a
    // part is painted.
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(oy) * pitch;
    for (int ox = viewportArea.x; ox < viewportArea.x + viewportArea.width; ++ox) {
      const Tap column = columns_[ox];
      const int right = next(column.source, kScreenWidth);
      std::uint32_t pixel = colour(column.source, row.source);
      if (column.nextWeight > 0) pixel = Mix(pixel, colour(right, row.source), column.nextWeight);
      // Blends across in both rows first, then down between the two results. Zero weights skip the
      // mixing, so away from seams the table colour is copied unchanged.
      if (row.nextWeight > 0) {
        std::uint32_t lower = colour(column.source, below);
        if (column.nextWeight > 0) lower = Mix(lower, colour(right, below), column.nextWeight);
        pixel = Mix(pixel, lower, row.nextWeight);
      }
      line[ox] = pixel;
    }
  }
}

}  // namespace halfstep
