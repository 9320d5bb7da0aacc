// The map sources: maps/legend.txt (a character for each tile number), maps/outdoor.txt (areas
// 1..64 as one grid of 8 x 8 screens) and the other files of maps/ (blocks `area N`, one area
// each), built into zmap.map and dumped back.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/map_file.h"
#include "diagnostics.h"
#include "file_set.h"

namespace halfstep {

inline constexpr int kOutdoorAreas = 64;
inline constexpr int kOutdoorPerRow = 8;
inline constexpr std::int16_t kFillerTile = 25;  // grass: areas no source defines

struct MapLegend {
  std::array<std::optional<std::int16_t>, 256> tileOf{};  // by character code
  std::map<std::int16_t, char> charOf;                    // the first character of each tile
  std::map<std::int16_t, std::string> note;               // what the tile is, for dumps

  void Add(char c, std::int16_t tile, std::string what = "");
};

// The legend of the shipped game: 28 characters for tiles 1..28.
MapLegend StandardMapLegend();

MapLegend ParseMapLegend(const std::string& file, std::string_view text, Diagnostics& diag);

struct AreaSource {
  MapRecord map;
  std::string file;
  int line = 0;
};
using AreaSources = std::map<int, AreaSource>;

void ParseOutdoorGrid(const std::string& file, std::string_view text, const MapLegend& legend,
                      Diagnostics& diag, AreaSources& areas);
void ParseAreaBlocks(const std::string& file, std::string_view text, const MapLegend& legend,
                     Diagnostics& diag, AreaSources& areas);

// Builds zmap.map from the sources in maps/: areas 1 up to the highest one defined, every
// area no source defines filled with grass.
void BuildMaps(const FileSet& sources, Diagnostics& diag, FileSet& out);

// Writes maps/legend.txt, maps/outdoor.txt, maps/inner.txt and maps/towns.txt for zmap.map.
void DumpMaps(const FileSet& gamedata, FileSet& sources);

}  // namespace halfstep
