/*
 * Builds a scratch gamedata folder for one test and starts a game on it. The fixture keeps maps,
 * links, portraits and other files in memory, and nothing reaches the disk until Start writes them
 * all, constructs the session on that folder and loads the tile images. What a test adds must
 * therefore come before Start. The folder is emptied when the fixture is made and removed when it
 * goes, so sessions should not outlive the fixture.
 */
#include "support/world_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/image_file.h"
#include "ui/portraits.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kFirstFigure = 28;  // object A, then the walker's 24 images
constexpr int kLastFigure = 52;
constexpr int kPictureBytes = 53400;
constexpr int kPictureCount = 13;

// The process id and the test's name keep tests that run side by side apart. Two fixtures alive in
// one test would share the path, and the second would empty the folder of the first. Parameterised
// tests have a '/' in their names, which would otherwise split the folder name into two levels.
std::filesystem::path ScratchDir() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "halfstep-world-" + std::to_string(getpid());
  if (test) name += std::string("-") + test->test_suite_name() + "-" + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return std::filesystem::temp_directory_path() / name;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Value 0 is what MaskOf takes for transparent, so the image number must not be 0; the numbers
// used here run from 28 to 52.
std::vector<std::uint8_t> Figure(int image) {
  std::vector<std::uint8_t> pixels(kTileSize * kTileSize, 0);
  for (int y = kFigureFirst; y <= kFigureLast; ++y) {
    for (int x = kFigureFirst; x <= kFigureLast; ++x) {
      pixels[y * kTileSize + x] = static_cast<std::uint8_t>(image);
    }
  }
  return pixels;
}

std::vector<std::uint8_t> MaskOf(const std::vector<std::uint8_t>& figure) {
  std::vector<std::uint8_t> mask(figure.size());
  for (std::size_t i = 0; i < figure.size(); ++i) mask[i] = figure[i] == 0 ? 255 : 0;
  return mask;
}

std::vector<std::uint8_t> Solid(int colour) {
  return std::vector<std::uint8_t>(kTileSize * kTileSize, static_cast<std::uint8_t>(colour));
}

// Slots lie at fixed distances from each other, so the block must fit in kTileImageSlot bytes or
// it would run into slot k + 1.
void PutSlot(std::array<std::uint8_t, kTileTableSize>& table, int k,
             const std::vector<std::uint8_t>& pixels) {
  auto block = MakeImageBlock(kTileSize, kTileSize, pixels);
  std::copy(block.begin(), block.end(),
            table.begin() + static_cast<std::ptrdiff_t>(k) * kTileImageSlot);
}

// Areas follow each other from 1 without gaps, so that an area's place follows from its number:
// asking for area 134 alone writes 133 areas of plain ground before it. Cells go row by row, low
// byte first, so tile 27 becomes the bytes 27, 0. With no areas the file is empty.
std::vector<std::uint8_t> MapFile(const std::map<int, AreaGrid>& areas) {
  int last = areas.empty() ? 0 : areas.rbegin()->first;
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= last; ++n) {
    auto found = areas.find(n);
    AreaGrid grid = found == areas.end() ? AreaGrid() : found->second;
    for (int row = 0; row < kMapRows; ++row) {
      for (int col = 0; col < kMapColumns; ++col) {
        auto cell = static_cast<std::uint16_t>(grid.cells[col][row]);
        bytes.push_back(static_cast<std::uint8_t>(cell & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(cell >> 8));
      }
    }
  }
  return bytes;
}

// Slot 0 counts too: with portrait 7 as the highest, the file has 8 slots, and those not set stay
// zero. A block must not be longer than its slot.
std::vector<std::uint8_t> PortraitFile(const std::map<int, std::vector<std::uint8_t>>& portraits) {
  if (portraits.empty()) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(portraits.rbegin()->first + 1) *
                                  kPortraitSlotSize);
  for (const auto& [n, block] : portraits) {
    std::copy(block.begin(), block.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(n) * kPortraitSlotSize);
  }
  return bytes;
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Eight numbers stand on a line; 25 of them make three full lines and a fourth with one number.
std::string Numbers(int count, int value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(value) + (i % 8 == 7 ? "\n" : ", ");
  return text + "\n";
}

}  // namespace

int TileColour(int tile) { return 100 + tile; }

std::array<std::uint8_t, kTileTableSize> FixtureTileTable() {
  std::array<std::uint8_t, kTileTableSize> table{};
  // Slot k holds tile k + 1, so the ground tile 27 sits in slot 26 with colour 127. Tile colours
  // run from 101 to 128, clear of the figures' 28 to 52, so one pixel tells a tile from a figure.
  for (int k = 0; k < kFirstFigure; ++k) PutSlot(table, k, Solid(TileColour(k + 1)));
  for (int k = kFirstFigure; k <= kLastFigure; ++k) {
    auto figure = Figure(k);
    PutSlot(table, k, figure);
    PutSlot(table, k + kMaskOffset, MaskOf(figure));
  }
  PutSlot(table, 78, Solid(200));
  PutSlot(table, 79, Solid(201));
  return table;
}

AreaGrid::AreaGrid() {
  for (auto& column : cells) column.fill(kGroundTile);
}

AreaGrid& AreaGrid::Set(int col, int row, int tile) {
  cells.at(col).at(row) =
      static_cast<std::int16_t>(tile);  // a test's slip fails, never writes past
  return *this;
}

WorldSession::WorldSession(const std::filesystem::path& dataDir, const std::string& keyScript)
    : host(ParseKeyScript(keyScript)), game(host, dataDir) {}

WorldFixture::WorldFixture() : dir_(ScratchDir()) {
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

// The error code keeps a failed removal from throwing out of the destructor, which would end the
// whole test program.
WorldFixture::~WorldFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

// The first call for an area creates it as plain ground, so a bare Area(n) is enough to make its
// map exist. The reference stays valid when more areas are added.
AreaGrid& WorldFixture::Area(int n) { return areas_[n]; }

void WorldFixture::AddLink(int area, int x1, int y1, int x2, int y2, int v1, int v2, int v3) {
  for (int v : {area, x1, y1, x2, y2, v1, v2}) links_ += std::to_string(v) + ", ";
  links_ += std::to_string(v3) + "\n";
}

void WorldFixture::SetPortrait(int n, const std::vector<std::uint8_t>& block) {
  portraits_[n] = block;
}

void WorldFixture::SetFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  files_[name] = bytes;
}

void WorldFixture::SetTextFile(const std::string& name, const std::string& text) {
  files_[name] = TextBytes(text);
}

// These go through the same table as a test's own files, so a test that wants its own version must
// set it after this call.
void WorldFixture::AddStartupFiles() {
  SetTextFile("mypal.pal", Numbers(257 * 3, 0));
  SetFile("backend.dat", std::vector<std::uint8_t>(kPictureCount * kPictureBytes, 0));
  SetFile("item.BSV", WriteImageFile({}, std::vector<std::uint8_t>(76 * 30, 0)));
  SetFile("magic.bsv", WriteImageFile({}, std::vector<std::uint8_t>(20 * 21, 0)));
  SetTextFile("magic.dat", Numbers(60, 1));
  SetTextFile("tdata.dat", Numbers(25, 0));
}

void WorldFixture::WriteAll() const {
  auto tiles = FixtureTileTable();
  WriteBytes(dir_ / "ztiles.bsv", WriteImageFile({}, tiles));
  WriteBytes(dir_ / "zmap.map", MapFile(areas_));
  WriteBytes(dir_ / "townchek.dat", TextBytes(links_));
  WriteBytes(dir_ / "sprites.dat", PortraitFile(portraits_));
  // Nobody to talk to and no chest to open, unless a test says otherwise.
  for (const char* name : {"talk.dat", "tbox.dat", "text.dat"}) {
    if (!files_.contains(name)) WriteBytes(dir_ / name, {});
  }
  // Written last, so a file the test named itself replaces a generated one, even ztiles.bsv or
  // zmap.map.
  for (const auto& [name, bytes] : files_) WriteBytes(dir_ / name, bytes);
}

// Each call writes the files again and makes a new game on the same folder; a file that an earlier
// session added there stays.
std::unique_ptr<WorldSession> WorldFixture::Start(const std::string& keyScript) {
  WriteAll();
  auto session = std::make_unique<WorldSession>(dir_, keyScript);
  LoadTileImages(session->game);
  return session;
}

// The position is filled in before the map is loaded, since LoadMapScreen gets only the game and
// must find the area in it. Look 29 is the first of the walker's images.
void PlaceWalker(Game& g, int area, int x, int y) {
  PositionBlock& p = g.pos;
  p.Area = static_cast<std::int16_t>(area);
  p.X = p.DrawnX = static_cast<std::int16_t>(x);
  p.Y = p.DrawnY = static_cast<std::int16_t>(y);
  p.WalkerLook = 29;
  p.Facing = kFacingDown;
  LoadMapScreen(g);
  p.LastTile = static_cast<std::int16_t>(TileUnderWalker(g));
}

// Only the end of the script is caught; any other exception still fails the test. The game stays
// as it was at the unanswered wait, ready to be checked.
void PlayUntilScriptEnds(Game& g, const std::function<void(Game&)>& play) {
  try {
    play(g);
  } catch (const ScriptEnded&) {
  }
}

// The middle of a patch lies inside a figure's square, so the result is the image number where a
// figure was drawn, such as 29 for the walker's first look, and 127 on bare ground.
int PatchCentre(const Game& g, int x, int y) {
  return g.display.GetPixel(PixelOf(x) + kTileSize / 2, PixelOf(y) + kTileSize / 2);
}

}  // namespace halfstep
