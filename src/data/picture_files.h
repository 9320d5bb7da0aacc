// The layouts of the picture files that are not image files: the full-width pictures
// (backend.dat), the portraits (sprites.dat) and the palette (mypal.pal).
#pragma once

#include <cstddef>

namespace halfstep {

inline constexpr const char* kPaletteFile = "gamedata/mypal.pal";
inline constexpr int kPaletteNumbers = 771;  // 257 triples; the last one lands on entry 0 again
inline constexpr int kMaxLevel = 63;

// Picture n: 166 rows of 320 bytes at n x 53400; the 280 bytes after each are never read.
inline constexpr const char* kPictureFile = "gamedata\\backend.dat";
inline constexpr int kPictureWidth = 320;
inline constexpr int kPictureHeight = 166;
inline constexpr std::size_t kPictureSize = 53120;
inline constexpr std::size_t kPictureStride = 53400;

// Portrait n: one image block (4-byte header and its pixels) in the 1728-byte slot at n x 1728.
inline constexpr const char* kPortraitFile = "gamedata/sprites.dat";
inline constexpr std::size_t kPortraitSlot = 1728;
inline constexpr std::size_t kPortraitMaxPixels = 1724;
inline constexpr int kPortraitLimit = 76;  // portraits 0..75: n x 432 stays a 16-bit integer

// Tile images: 80 image blocks of 17 x 17 in 296-byte slots.
inline constexpr const char* kTileImageFile = "gamedata/ztiles.bsv";
inline constexpr int kTileImages = 80;
inline constexpr std::size_t kTileSlot = 296;
inline constexpr int kTilePixels = 17;

}  // namespace halfstep
