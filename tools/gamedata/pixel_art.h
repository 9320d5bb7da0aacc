// Pixel art sources: grid files (a legend of characters for palette indices, then image blocks
// and derived masks) and indexed PNGs named by their number, for one family of images (tiles,
// portraits, monster pictures, battle backgrounds, full-width pictures).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/indexed_png.h"
#include "diagnostics.h"
#include "file_set.h"

namespace halfstep {

struct ArtKind {
  std::string what;      // "tile image", for messages
  std::string gridFile;  // "art/tiles.txt"
  std::string folder;    // "art/tiles/": NN.png and grid files
  int limit = 0;         // images 0..limit - 1
  int width = 0;         // the size every image has; 0 when each image gives its own
  int height = 0;
  bool masks = false;  // `mask M of F` lines are allowed
};

const ArtKind& TileArt();
const ArtKind& PortraitArt();
const ArtKind& MonsterArt();
const ArtKind& BackgroundArt();
const ArtKind& PictureArt();

struct ArtPiece {
  IndexedImage image;
  std::string file;
  int line = 0;
};

struct ArtSet {
  std::map<int, ArtPiece> images;
  std::map<int, int> masks;  // mask image -> the figure it is derived from
  bool anySource = false;    // whether any file of the family exists
};

// Every source of the family in the tree; masks are resolved into images.
ArtSet ParseArt(const FileSet& sources, const ArtKind& kind, Diagnostics& diag);

void ParseGridArt(const std::string& file, std::string_view text, const ArtKind& kind,
                  Diagnostics& diag, ArtSet& art);

// A mask of a figure: 0 where the figure has a colour, 255 where it is transparent (0).
IndexedImage DerivedMask(const IndexedImage& figure);

// A grid file of the images (masks given as `mask M of F` when they are exactly derived);
// nothing when they use more colours than there are characters. `names` may give a comment
// for an image's header.
std::optional<std::string> WriteGridArt(const std::string& heading,
                                        const std::map<int, IndexedImage>& images,
                                        const std::map<int, int>& derivedFrom, bool giveSize,
                                        const std::map<int, std::string>& names = {});

// "03.png": the name of the PNG of image n.
std::string ArtFileName(int n, const char* extension);

}  // namespace halfstep
