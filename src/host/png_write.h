// Writing a frame as a PNG picture: the window's screenshots and the replay program's share it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "host/host.h"

namespace halfstep {

// A palette level 0..63 as an 8-bit channel, rounded to nearest. Levels above 63
// count as 63 so that a stray value cannot wrap round to a dark colour. The window
// uses it too, so a screenshot has exactly the colours on the screen.
std::uint8_t LevelToChannel(std::uint8_t level);

// Writes the frame as a 320 x 200 indexed PNG of 8 bits per pixel whose palette is
// the frame's palette, levels 0..63 scaled to 0..255. Throws std::runtime_error
// naming the file when it cannot be written.
void WritePng(const std::filesystem::path& path, const Frame& frame);

// The same for a picture of any size: `pixels` row by row (width x height indices) and
// `palette` as 256 x (red, green, blue) levels 0..63.
void WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
              const std::array<std::uint8_t, 256 * 3>& palette);

}  // namespace halfstep
