// Pictures of the maps for content authors and reviewers: the outdoor world (areas 1..64 in
// their 8 x 8 arrangement) or one area, drawn with its tile images as the game draws them.
#pragma once

#include "data/indexed_png.h"
#include "file_set.h"

namespace halfstep {

// 8 x 8 screens of 18 x 11 tiles of 17 pixels: 2448 x 1496. A missing or malformed map or
// tile file is a DataError.
IndexedImage RenderWorld(const FileSet& gamedata);
// One area: 306 x 187; an area the map file lacks is a DataError.
IndexedImage RenderArea(const FileSet& gamedata, int area);

}  // namespace halfstep
