// The arithmetic of showing a 320 x 200 frame in a window of any size: palette
// levels to true colour, and where on the window the picture lands.
#pragma once

#include <array>
#include <cstdint>

#include "host/host.h"

namespace halfstep {

// The frame's 256 palette entries as opaque ARGB8888 pixels.
using ColourTable = std::array<std::uint32_t, 256>;
ColourTable BuildColourTable(const Frame& frame);

// Converts the frame's indices through the table; out must hold 320 x 200 pixels.
void ConvertFrame(const Frame& frame, const ColourTable& table, std::uint32_t* out);

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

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

}  // namespace halfstep
