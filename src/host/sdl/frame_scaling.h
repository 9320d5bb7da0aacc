// The arithmetic of showing a 320 x 200 frame in a window of any size: palette
// levels to true colour, and where on the window the picture lands.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/host.h"

namespace halfstep {

enum class ScaleMode {
  kAspect,   // 4:3 like the monitors the game was drawn for, filling the window
  kInteger,  // square pixels at the largest whole-number size that fits
};

// The frame's 256 palette entries as opaque ARGB8888 pixels.
using ColourTable = std::array<std::uint32_t, 256>;
ColourTable BuildColourTable(const Frame& frame);

// Converts the frame's indices through the table; out must hold 320 x 200 pixels.
void ConvertFrame(const Frame& frame, const ColourTable& table, std::uint32_t* out);

// A rectangle of pixels, of the screen or of the window.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// Where on the window the picture lands.
using Viewport = Rect;

// The largest 4:3 rectangle centred in the output, the shape the picture had on
// the monitors it was drawn for.
Viewport AspectViewport(int outputWidth, int outputHeight);

// The largest whole multiple of 320 x 200 that fits, centred; at least 1 x, which
// is cut off at the edges when the output is smaller than the screen.
Viewport IntegerViewport(int outputWidth, int outputHeight);

// The whole-number enlargement of the screen that covers the viewport, so that
// smoothing only ever shrinks it: pixels stay sharp and come out evenly sized.
// Capped so that 320 x factor and 200 x factor stay within maxTextureSize
// (0 for no limit).
int CoveringScaleFactor(const Viewport& viewport, int maxTextureSize);

// The screen pixels in which two frames differ: all of them when the palette changed, an empty
// rectangle when nothing did.
Rect ChangedArea(const Frame& before, const Frame& after);

// One pixel of the viewport along one axis: it shows screen pixel `source`, with `nextWeight`
// 256ths of the pixel after it blended in.
struct Tap {
  int source = 0;
  int nextWeight = 0;
};

// Scales frames on the processor the way the graphics path does: enlarged by a whole number
// with sharp pixels, then smoothed (linear filtering) to the viewport's size. When the viewport
// is that whole number times the screen, every pixel is simply enlarged.
class SoftwareScaler {
 public:
  SoftwareScaler(int viewportWidth, int viewportHeight, int factor);

  // The part of the viewport (relative to its top left) that shows any of the screen area.
  Rect ViewportArea(const Rect& screenArea) const;
  // Paints that part of the viewport into `out`, the viewport's pixels (`pitch` a row).
  void Paint(const Frame& frame, const ColourTable& table, const Rect& viewportArea,
             std::uint32_t* out, int pitch) const;

  const std::vector<Tap>& Columns() const { return columns_; }
  const std::vector<Tap>& Rows() const { return rows_; }

 private:
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace halfstep
