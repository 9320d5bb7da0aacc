/*
 * Converts the map sources under maps/ to the records of zmap.map and back. On a build, the legend
 * is settled first because the grid readers look characters up in it. The outdoor grid and the
 * area blocks then go through Claim into one AreaSources map keyed by area number, which is laid
 * over grass records and encoded. Problems in sources are collected in Diagnostics and reading
 * goes on, while DumpMaps throws DataError for a zmap.map it cannot express. A dump chooses the
 * shortest text form that still holds all cells of a record.
 */
#include "map_sources.h"

#include <algorithm>
#include <set>

#include "data/data_error.h"
#include "gamedata_names.h"
#include "record_table.h"
#include "source_text.h"

namespace halfstep {

namespace {

// Only sorts blocks into the two dump files. ParseAreaBlocks takes areas above 64 from whichever
// file holds them.
constexpr int kFirstTown = 134;
// Also bounds the size of the output, since one block makes BuildMaps write records up to its area
// number.
constexpr int kMaxArea = 32767;
constexpr const char* kLegendFile = "maps/legend.txt";
constexpr const char* kOutdoorFile = "maps/outdoor.txt";

struct StandardTile {
  char c;
  std::int16_t tile;
  const char* what;
};

// The stone wall is drawn with '#', which also starts comments. The legend and outdoor readers
// therefore test for an entry or a full-width row before they take a line for a comment.
constexpr StandardTile kStandardTiles[] = {
    {'~', 1, "deep water"},
    {'%', 2, "shoal and rocky coast"},
    {'^', 3, "mountain"},
    {'T', 4, "forest"},
    {'#', 5, "stone wall"},
    {'H', 6, "house wall and roof"},
    {'$', 7, "chest"},
    {'X', 8, "cave and dungeon rock"},
    {'&', 9, "marsh and thicket"},
    {'=', 10, "fence, counter, furniture"},
    {'m', 11, "person: a man"},
    {'w', 12, "person: a woman"},
    {'g', 13, "person: a guard"},
    {'D', 14, "door"},
    {'G', 15, "town gate"},
    {'C', 16, "cave mouth"},
    {'>', 17, "stairs down"},
    {'B', 18, "the boat's image"},
    {'<', 19, "stairs up"},
    {'I', 20, "tower and castle entrance"},
    {'O', 21, "portal"},
    {':', 22, "landing place"},
    {'s', 23, "sand"},
    {'_', 24, "dock"},
    {'.', 25, "grass"},
    {'*', 26, "the opened way"},
    {',', 27, "road and town paving"},
    {'-', 28, "cave and dungeon floor"},
};

// Characters a dump gives to tile numbers the standard legend does not name.
constexpr std::string_view kSpareCharacters =
    "abcdefhijklnopqrtuvxyzAEFJKLMNPQRSUVWYZ0123456789!$()+/;?@[]{}|`'";

// A map record whose stored-only column and row repeat the visible ones.
bool IsVisibleOnly(const MapRecord& m) {
  // Column 18 and row 11 are the stored-only ones. This loop covers rows 0..10, and the next
  // covers all 19 columns, so the corner (18, 11) is checked too, against (18, 10).
  for (int row = 0; row < MapRecord::kVisibleRows; ++row) {
    if (m.Cell(18, row) != m.Cell(17, row)) return false;
  }
  for (int col = 0; col < MapRecord::kColumns; ++col) {
    if (m.Cell(col, 11) != m.Cell(col, 10)) return false;
  }
  return true;
}

// The column must be copied before the row: the second loop reads (18, 10), which the first has
// just set, to fill the corner (18, 11). Afterwards IsVisibleOnly holds for the record.
void FillStoredOnly(MapRecord& m) {
  for (int row = 0; row < MapRecord::kVisibleRows; ++row) m.Cell(18, row) = m.Cell(17, row);
  for (int col = 0; col < MapRecord::kColumns; ++col) m.Cell(col, 11) = m.Cell(col, 10);
}

// A record of grass in every cell. BuildMaps starts each area from it, and DumpMaps compares with
// it to leave out areas that a build would restore by itself.
MapRecord Filler() {
  MapRecord m;
  m.cells.fill(kFillerTile);
  return m;
}

// Reads `width` cells of a grid row into tiles; reports unknown characters.
bool ReadGridRow(const std::string& file, const SourceLine& line, std::size_t width,
                 const MapLegend& legend, Diagnostics& diag, std::vector<std::int16_t>& tiles) {
  // The run has to match the width exactly, so a row that is too long is refused like one that is
  // too short. The match also guarantees that the loop below stays inside the line.
  if (LeadingRun(line.text) != width || !RestIsComment(line.text.substr(width))) {
    diag.Error(file, line.number,
               "a grid row of " + std::to_string(width) +
                   " cells is needed; this line starts with " +
                   std::to_string(LeadingRun(line.text)));
    return false;
  }
  // The caller reuses this buffer from row to row, so its contents count only when the function
  // returns true.
  tiles.clear();
  for (std::size_t i = 0; i < width; ++i) {
    // Without the cast, a character above 127 would be a negative index where char is signed.
    auto tile = legend.tileOf[static_cast<unsigned char>(line.text[i])];
    if (!tile) {
      diag.Error(file, line.number,
                 "column " + std::to_string(i + 1) + ": '" + std::string(1, line.text[i]) +
                     "' is not in " + kLegendFile);
      return false;
    }
    tiles.push_back(*tile);
  }
  return true;
}

// Enters a finished record under its area number. The first definition stays, because emplace does
// not replace, and a later one is reported together with the place of the first. Outdoor and block
// areas share the map, so a number is unique across files.
bool Claim(const std::string& file, int line, int area, Diagnostics& diag, AreaSources& areas,
           const MapRecord& map) {
  auto [it, fresh] = areas.emplace(area, AreaSource{map, file, line});
  if (!fresh) {
    diag.Error(file, line,
               "area " + std::to_string(area) + " is already defined in " + it->second.file +
                   " line " + std::to_string(it->second.line));
  }
  return fresh;
}

// Returns the message for a bad header, or an empty string for a good one. `area` and `numbers`
// are set only after the number has passed its range checks, so the caller may use them only when
// the result is empty.
std::string AreaHeaderProblem(const std::vector<Token>& tokens, long long& area, bool& numbers) {
  if (tokens.empty() || tokens[0].text != "area" || tokens.size() < 2) return "'area N' is needed";
  auto n = tokens[1].kind == Token::Kind::kWord ? ParseWhole(tokens[1].text) : std::nullopt;
  if (!n) return "'area N' needs a whole number, not '" + tokens[1].text + "'";
  // Zero ends up here as well, so an accepted area is at least 65 and cannot collide with the
  // outdoor grid.
  if (*n <= kOutdoorAreas) return "areas 1..64 are drawn in " + std::string(kOutdoorFile);
  if (*n > kMaxArea) return "area " + tokens[1].text + " is beyond 32767";
  area = *n;
  numbers = tokens.size() >= 3 && tokens[2].text == "numbers";
  // `area 70 numbers` may have three tokens. In `area 70 cave` the third word leaves `numbers`
  // false, so two are allowed and 'cave' is reported.
  if (tokens.size() > (numbers ? 3u : 2u)) return "unexpected '" + tokens.back().text + "'";
  return "";
}

// Reads a block's 12 lines of 19 numbers.
bool ReadNumberRows(const std::string& file, const std::vector<SourceLine>& lines, std::size_t& i,
                    Diagnostics& diag, MapRecord& map) {
  // `i` moves on only after a good row; on failure it still points at the bad line, and the caller
  // continues from there.
  for (int row = 0; row < MapRecord::kRows; ++row, ++i) {
    if (i >= lines.size()) {
      // lines.back() exists here, because the block's header has already been read from the same
      // list.
      diag.Error(file, lines.back().number,
                 "the area ends after " + std::to_string(row) + " of its 12 rows");
      return false;
    }
    std::string error;
    auto tokens = Tokenize(lines[i].text, error);
    std::vector<std::int16_t> values;
    // If Tokenize failed, the loop runs over an empty list and the message it left in `error` is
    // reported below.
    for (const Token& t : tokens ? *tokens : std::vector<Token>{}) {
      std::string_view text = t.text;
      // Tokens are split again at commas: `25,25` gives two numbers. A comma at the end of a token
      // adds nothing, since the text left after it is empty and ends the loop.
      while (!text.empty()) {
        std::size_t comma = text.find(',');
        auto word = text.substr(0, comma);
        auto v = ParseWhole(word);
        if (!v || *v < -32768 || *v > 32767) {
          error = InQuotes(word) + " is not a tile number";
          break;
        }
        values.push_back(static_cast<std::int16_t>(*v));
        text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
      }
    }
    // The count is checked only when every number was readable, so a bad number is not also
    // reported as a short row.
    if (error.empty() && values.size() != MapRecord::kColumns) {
      error = "a row of 19 tile numbers is needed; this one has " + std::to_string(values.size());
    }
    if (!error.empty()) {
      diag.Error(file, lines[i].number, error);
      return false;
    }
    for (int col = 0; col < MapRecord::kColumns; ++col) map.Cell(col, row) = values[col];
  }
  return true;
}

// Reads a block's grid: 11 rows of 18 characters or 12 rows of 19.
bool ReadCharacterRows(const std::string& file, const std::vector<SourceLine>& lines,
                       std::size_t& i, const MapLegend& legend, Diagnostics& diag, MapRecord& map) {
  // The block's first row chooses its form, and all later rows must have the same width. Running
  // out of lines gives width 0, which is refused just below.
  std::size_t width = i < lines.size() ? LeadingRun(lines[i].text) : 0;
  if (width != MapRecord::kVisibleColumns && width != MapRecord::kColumns) {
    diag.Error(file, i < lines.size() ? lines[i].number : lines.back().number,
               "an area's rows are 18 cells (11 rows) or 19 cells (12 rows) wide; this one has " +
                   std::to_string(width));
    return false;
  }
  int height = width == MapRecord::kColumns ? MapRecord::kRows : MapRecord::kVisibleRows;
  std::vector<std::int16_t> tiles;
  bool good = true;
  for (int row = 0; row < height; ++row, ++i) {
    if (i >= lines.size()) {
      diag.Error(file, lines.back().number,
                 "the area ends after " + std::to_string(row) + " of its " +
                     std::to_string(height) + " rows");
      return false;
    }
    if (!ReadGridRow(file, lines[i], width, legend, diag, tiles)) {
      // Reading continues after a bad row, so that all bad rows are reported in one run and `i`
      // ends behind the block. The false result keeps the incomplete record from being claimed.
      good = false;
      continue;
    }
    for (std::size_t col = 0; col < width; ++col) map.Cell(static_cast<int>(col), row) = tiles[col];
  }
  // The short form sets only columns 0..17 and rows 0..10; the remaining cells are derived from
  // them once all rows are in.
  if (height == MapRecord::kVisibleRows) FillStoredOnly(map);
  return good;
}

}  // namespace

// For a repeated character the last tile wins in tileOf, while charOf and note keep the first
// entry of a tile. Two characters may therefore both be read as tile 25, but only the first is
// used to write it.
void MapLegend::Add(char c, std::int16_t tile, std::string what) {
  tileOf[static_cast<unsigned char>(c)] = tile;
  charOf.emplace(tile, c);
  if (!what.empty()) note.emplace(tile, std::move(what));
}

MapLegend StandardMapLegend() {
  MapLegend legend;
  for (const StandardTile& t : kStandardTiles) legend.Add(t.c, t.tile, t.what);
  return legend;
}

MapLegend ParseMapLegend(const std::string& file, std::string_view text, Diagnostics& diag) {
  MapLegend legend;
  // Remembers where each character was given, for the message about a second definition.
  std::map<char, int> lineOf;
  for (const SourceLine& line : SplitLines(text)) {
    std::size_t first = line.text.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    std::string_view rest = line.text.substr(first + 1);
    std::string error;
    auto tokens = Tokenize(rest, error);
    // A line is tested as an entry before it is taken for a comment, because '#' can itself be a
    // legend character. `# 5` defines '#' as tile 5, while `# The characters` is a comment since
    // its first word is no number. A comment that starts with a number, such as `# 5 walls`,
    // passes this test and is then reported for its extra word.
    bool entry = !rest.empty() && rest.front() == ' ' && tokens && !tokens->empty() &&
                 (*tokens)[0].kind == Token::Kind::kWord && ParseWhole((*tokens)[0].text);
    if (!entry) {
      if (line.text[first] != '#')
        diag.Error(file, line.number, "a line 'CHARACTER TILE' is needed");
      continue;
    }
    char c = line.text[first];
    auto tile = ParseWhole((*tokens)[0].text);
    // The range has to be checked here, before the value is narrowed to 16 bits for Add.
    if (*tile < -32768 || *tile > 32767 || tokens->size() > 1) {
      diag.Error(file, line.number, "a line 'CHARACTER TILE' is needed");
      continue;
    }
    // Add would silently replace the tile of a repeated character, so the repeat is stopped here
    // and the first entry stays. Two characters for one tile are allowed.
    if (auto [it, fresh] = lineOf.emplace(c, line.number); !fresh) {
      diag.Error(file, line.number,
                 std::string("'") + c + "' is already given on line " + std::to_string(it->second));
      continue;
    }
    legend.Add(c, static_cast<std::int16_t>(*tile));
  }
  return legend;
}

namespace {

constexpr std::size_t kOutdoorVisibleWidth = kOutdoorPerRow * MapRecord::kVisibleColumns;  // 144
constexpr std::size_t kOutdoorFullWidth = kOutdoorPerRow * MapRecord::kColumns;            // 152

// The first line of the outdoor grid, after the comments before it; lines.size() if none.
std::size_t FindOutdoorGrid(const std::string& file, const std::vector<SourceLine>& lines,
                            Diagnostics& diag) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::size_t width = LeadingRun(lines[i].text);
    // The width is tested first because a row of the map may begin with '#', the wall, and look
    // like a comment. Any line with a run of 144 or more is taken as the grid's first row; a
    // shorter one starting with '#' is skipped as a comment.
    if (width >= kOutdoorVisibleWidth || !IsBlankOrComment(lines[i].text)) {
      if (width != kOutdoorVisibleWidth && width != kOutdoorFullWidth) {
        diag.Error(
            file, lines[i].number,
            "the outdoor grid is 144 or 152 cells wide; this row has " + std::to_string(width));
        // Returning lines.size() tells the caller that there is no usable grid and that the error
        // has been reported.
        return lines.size();
      }
      return i;
    }
  }
  diag.Error(file, 0, "holds no grid of the outdoor areas");
  return lines.size();
}

// Reads the grid's rows from line `i` into the 64 screens; `i` ends after the last row.
bool ReadOutdoorRows(const std::string& file, const std::vector<SourceLine>& lines, std::size_t& i,
                     const MapLegend& legend, Diagnostics& diag, std::vector<MapRecord>& screens) {
  std::size_t width = LeadingRun(lines[i].text);
  bool full = width == kOutdoorFullWidth;
  int screenWidth = full ? MapRecord::kColumns : MapRecord::kVisibleColumns;
  int screenHeight = full ? MapRecord::kRows : MapRecord::kVisibleRows;
  // Eight screens are stacked, which makes 8 * 11 = 88 rows in the visible form and 8 * 12 = 96 in
  // the full one.
  int height = screenHeight * kOutdoorPerRow;
  std::vector<std::int16_t> tiles;
  bool good = true;
  for (int row = 0; row < height; ++row, ++i) {
    if (i >= lines.size()) {
      diag.Error(file, lines.back().number,
                 "the outdoor grid has " + std::to_string(row) + " rows; " +
                     std::to_string(height) + " are needed");
      return false;
    }
    if (!ReadGridRow(file, lines[i], width, legend, diag, tiles)) {
      // The remaining rows are still read, so their errors are reported too.
      good = false;
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      // In the visible form, row 12 and x 20 give screen (12 / 11) * 8 + 20 / 18 = 9, which is
      // area 10, and the cell there is column 2, row 1.
      int screen = (row / screenHeight) * kOutdoorPerRow + static_cast<int>(x) / screenWidth;
      screens[screen].Cell(static_cast<int>(x) % screenWidth, row % screenHeight) = tiles[x];
    }
  }
  if (!full) {
    // This has to wait for the last row, because the copies are taken from each screen's last
    // visible column and row.
    for (auto& screen : screens) FillStoredOnly(screen);
  }
  return good;
}

}  // namespace

void ParseOutdoorGrid(const std::string& file, std::string_view text, const MapLegend& legend,
                      Diagnostics& diag, AreaSources& areas) {
  auto lines = SplitLines(text);
  std::size_t i = FindOutdoorGrid(file, lines, diag);
  if (i == lines.size()) return;
  // Kept before ReadOutdoorRows moves `i`. All 64 areas are recorded with this line as their
  // place.
  int firstLine = lines[i].number;
  std::vector<MapRecord> screens(kOutdoorAreas);
  bool good = ReadOutdoorRows(file, lines, i, legend, diag, screens);
  for (; i < lines.size(); ++i) {
    if (!IsBlankOrComment(lines[i].text)) {
      diag.Error(file, lines[i].number, "text after the outdoor grid");
      return;
    }
  }
  // The grid is taken whole or not at all: one bad row, or text after the grid, leaves all 64
  // areas undefined.
  if (!good) return;
  for (int a = 0; a < kOutdoorAreas; ++a) Claim(file, firstLine, a + 1, diag, areas, screens[a]);
}

void ParseAreaBlocks(const std::string& file, std::string_view text, const MapLegend& legend,
                     Diagnostics& diag, AreaSources& areas) {
  auto lines = SplitLines(text);
  std::size_t i = 0;
  while (i < lines.size()) {
    if (IsBlankOrComment(lines[i].text)) {
      ++i;
      continue;
    }
    std::string error;
    auto tokens = Tokenize(lines[i].text, error);
    long long area = 0;
    bool numbers = false;
    // If Tokenize failed, `error` already holds its message and the header is not examined.
    if (tokens) error = AreaHeaderProblem(*tokens, area, numbers);
    int headerLine = lines[i].number;
    ++i;
    if (!error.empty()) {
      // The rows under an unusable header are skipped up to the next line that has `area` in its
      // first column; otherwise each of them would be taken for a header.
      diag.Error(file, headerLine, error);
      while (i < lines.size() && !lines[i].text.starts_with("area")) ++i;
      continue;
    }
    MapRecord map;
    // Both readers advance the shared `i` past the rows they accept, so the loop goes on with what
    // follows the block.
    bool good = numbers ? ReadNumberRows(file, lines, i, diag, map)
                        : ReadCharacterRows(file, lines, i, legend, diag, map);
    if (good) Claim(file, headerLine, static_cast<int>(area), diag, areas, map);
  }
}

void BuildMaps(const FileSet& sources, Diagnostics& diag, FileSet& out) {
  MapLegend legend;
  if (auto it = sources.find(kLegendFile); it != sources.end()) {
    legend = ParseMapLegend(kLegendFile, AsText(it->second), diag);
  } else {
    // The standard legend replaces only a missing file. A legend file with errors is used with the
    // entries that could be read.
    legend = StandardMapLegend();
    diag.Warning(kLegendFile, 0, "is missing; the standard legend is used");
  }
  AreaSources areas;
  if (auto it = sources.find(kOutdoorFile); it != sources.end()) {
    ParseOutdoorGrid(kOutdoorFile, AsText(it->second), legend, diag, areas);
  } else {
    diag.Warning(kOutdoorFile, 0, "is missing; areas 1..64 are filled with grass");
  }
  for (const auto& [name, bytes] : sources) {
    if (!name.starts_with("maps/") || !name.ends_with(".txt") || name == kLegendFile ||
        name == kOutdoorFile) {
      continue;
    }
    ParseAreaBlocks(name, AsText(bytes), legend, diag, areas);
  }
  // The map is ordered, so its last key is the highest area. The output has at least 64 records;
  // if area 70 is the highest defined, it has 70, and any undefined ones among them are grass.
  int last = std::max(kOutdoorAreas, areas.empty() ? 0 : areas.rbegin()->first);
  std::vector<MapRecord> maps(static_cast<std::size_t>(last), Filler());
  // Area N is record N - 1. Keys start at 1 and `last` is at least the highest, so the index is in
  // range.
  for (const auto& [area, source] : areas) maps[area - 1] = source.map;
  // The file is produced even when errors were recorded, so a caller has to look at `diag` before
  // using it.
  out[std::string(kMapName)] = EncodeRecords(maps);
}

// ---- dump -----------------------------------------------------------------------------------

namespace {

// The standard legend, plus a character for every other tile number the maps use while spare
// characters last.
MapLegend DumpLegend(const std::vector<MapRecord>& maps) {
  MapLegend legend = StandardMapLegend();
  std::set<std::int16_t> used;
  for (const auto& m : maps) used.insert(m.cells.begin(), m.cells.end());
  std::size_t spare = 0;
  // The set is ordered, so spare characters go to the lowest unnamed tile numbers first and the
  // same maps give the same legend. Once they run out, a tile stays without a character and
  // Nameable fails for the areas that use it.
  for (std::int16_t tile : used) {
    if (legend.charOf.count(tile) || spare >= kSpareCharacters.size()) continue;
    legend.Add(kSpareCharacters[spare++], tile, "a tile the standard legend does not name");
  }
  return legend;
}

// Looks at the whole record, stored-only cells included, since the full form writes those too.
bool Nameable(const MapRecord& m, const MapLegend& legend) {
  return std::all_of(m.cells.begin(), m.cells.end(),
                     [&](std::int16_t t) { return legend.charOf.count(t) > 0; });
}

// `at` throws for a tile without a character, so Nameable must hold for the record. DumpMaps
// checks this for the outdoor areas and WriteBlock for its own.
std::string GridRow(const MapRecord& m, int row, int width, const MapLegend& legend) {
  std::string text;
  for (int col = 0; col < width; ++col) text += legend.charOf.at(m.Cell(col, row));
  return text;
}

std::string WriteLegend(const MapLegend& legend) {
  std::string out = "# The characters of the map grids: CHARACTER TILE, one a line.\n";
  for (const auto& [tile, c] : legend.charOf) {
    std::string line = std::string(1, c) + " " + std::to_string(tile);
    auto note = legend.note.find(tile);
    if (note != legend.note.end()) {
      // Pads short entries to six characters so that the notes line up: `~ 1` gets three blanks
      // and `T 4` the same, `m 11` gets two. An entry of six or more gets two blanks.
      line += std::string(line.size() < 6 ? 6 - line.size() : 2, ' ') + "# " + note->second;
    }
    out += line + "\n";
  }
  return out;
}

std::string WriteOutdoor(const std::vector<MapRecord>& maps, const MapLegend& legend) {
  // The grid has a single width, so one screen with its own stored-only cells puts all 64 into the
  // full form. `maps` must hold at least 64 records.
  bool visible = std::all_of(maps.begin(), maps.begin() + kOutdoorAreas, IsVisibleOnly);
  int width = visible ? MapRecord::kVisibleColumns : MapRecord::kColumns;
  int height = visible ? MapRecord::kVisibleRows : MapRecord::kRows;
  std::string out = "# The outdoor world: areas 1..64 as 8 x 8 screens, area 1 at the top left.\n";
  for (int screenRow = 0; screenRow < kOutdoorPerRow; ++screenRow) {
    for (int row = 0; row < height; ++row) {
      for (int screenCol = 0; screenCol < kOutdoorPerRow; ++screenCol) {
        // A text row runs through eight screens side by side before the next row starts. Screen
        // row 1 and column 1 pick maps[9], area 10.
        out += GridRow(maps[screenRow * kOutdoorPerRow + screenCol], row, width, legend);
      }
      out += "\n";
    }
  }
  return out;
}

// Writes a form that ParseAreaBlocks reads back to the same record: numbers if a tile has no
// character, 18 by 11 characters if the stored-only cells are mere repeats, otherwise 19 by 12.
std::string WriteBlock(int area, const MapRecord& m, const MapLegend& legend) {
  std::string out = "area " + std::to_string(area);
  if (!Nameable(m, legend)) {
    out += " numbers\n";
    for (int row = 0; row < MapRecord::kRows; ++row) {
      for (int col = 0; col < MapRecord::kColumns; ++col) {
        if (col) out += ' ';
        out += std::to_string(m.Cell(col, row));
      }
      out += "\n";
    }
    return out + "\n";
  }
  out += "\n";
  bool visible = IsVisibleOnly(m);
  int width = visible ? MapRecord::kVisibleColumns : MapRecord::kColumns;
  int height = visible ? MapRecord::kVisibleRows : MapRecord::kRows;
  for (int row = 0; row < height; ++row) out += GridRow(m, row, width, legend) + "\n";
  return out + "\n";
}

}  // namespace

void DumpMaps(const FileSet& gamedata, FileSet& sources) {
  const Bytes* file = FindFile(gamedata, kMapName);
  if (!file) throw DataError("gamedata/zmap.map", "is missing");
  auto maps = DecodeRecords<MapRecord>(*file);
  // WriteOutdoor and the check below index 64 records, so a shorter file is filled up with grass.
  if (maps.size() < kOutdoorAreas) maps.resize(kOutdoorAreas, Filler());
  MapLegend legend = DumpLegend(maps);
  for (int a = 0; a < kOutdoorAreas; ++a) {
    // The outdoor grid has no form with numbers to fall back on, unlike the blocks. Checking
    // before the first assignment leaves `sources` untouched when this throws.
    if (!Nameable(maps[a], legend)) {
      throw DataError("gamedata/zmap.map",
                      "its outdoor areas use more different tile numbers than a legend can name");
    }
  }
  sources[kLegendFile] = AsBytes(WriteLegend(legend));
  sources[kOutdoorFile] = AsBytes(WriteOutdoor(maps, legend));
  std::string inner = "# Inner areas: caves, towers and dungeons.\n\n";
  std::string towns = "# Towns: the safe areas, 134 and above.\n\n";
  const MapRecord filler = Filler();
  for (std::size_t i = kOutdoorAreas; i < maps.size(); ++i) {
    // Grass areas are left out because a build puts them back. The last record is written even if
    // it is grass, since the highest defined area sets the number of records on a build.
    if (maps[i] == filler && i + 1 < maps.size()) continue;
    int area = static_cast<int>(i) + 1;
    (area >= kFirstTown ? towns : inner) += WriteBlock(area, maps[i], legend);
  }
  sources["maps/inner.txt"] = AsBytes(inner);
  sources["maps/towns.txt"] = AsBytes(towns);
}

}  // namespace halfstep
