// The picture files from their art: ztiles.bsv (tiles), sprites.dat (portraits), monster.dat
// (monster pictures), back.dat (battle backgrounds) and backend.dat (full-width pictures).
#pragma once

#include <set>

#include "data/indexed_png.h"
#include "diagnostics.h"
#include "file_set.h"

namespace halfstep {

// What the rest of the data names, so that placeholders cover it when a family has no art.
struct ArtNeeds {
  std::set<int> portraits;
  int monsterPictures = 0;
};

void BuildArt(const FileSet& sources, const ArtNeeds& needs, Diagnostics& diag, FileSet& out);

// Writes art/tiles.txt (or art/tiles/NN.png when the tiles use too many colours) and PNGs of
// the other families, in the colours of `palette`.
void DumpArt(const FileSet& gamedata, const PaletteLevels& palette, FileSet& sources);

// The palette as the game loads it: triple k goes to entry k mod 256 for k = 0..256, each
// level rounded and held to 0..63; numbers the file lacks leave zeros.
PaletteLevels LoadedPalette(const FileSet& gamedata);

// The pixels of tile image k of a tile payload: the 17 x 17 pixels after its header.
IndexedImage TileSlotImage(std::span<const std::uint8_t> payload, int k);

}  // namespace halfstep
