#include "app/autoplay/screen.h"

#include "shell/game.h"
#include "ui/image.h"
#include "ui/screen_text.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

constexpr int kRowLength = 41;
constexpr int kShownColumns = 18;
constexpr int kShownRows = 11;
// The text box covers 24 cells and the walker and objects a few more.
constexpr int kLeastMatching = kShownColumns * kShownRows - 40;
constexpr int kBoxOuterColour = 80;
constexpr int kBoxInnerColour = 103;
constexpr std::size_t kListedNameWidth = 14;

// A cell shows its tile when a few pixels spread over it match: the tiles the walker or a box
// cover differ almost everywhere, so a sample tells as well as every pixel would.
bool CellShowsTile(const Frame& frame, int col, int row, std::span<const std::uint8_t> tile) {
  int width = ImageWidth(tile), height = ImageHeight(tile);
  const std::uint8_t* pixels = tile.data() + kImageHeaderSize;
  for (int y = 1; y < height; y += 4) {
    const std::uint8_t* line =
        &frame.pixels[(row * kTileSize + y) * kScreenWidth + col * kTileSize];
    for (int x = 1; x < width; x += 4) {
      if (line[x] != pixels[y * width + x]) return false;
    }
  }
  return true;
}

}  // namespace

std::string CursorKey(int at, int want) {
  if (at < want) return kKeyDown;
  if (at > want) return kKeyUp;
  return kA;
}

Screen::Screen(const Frame& frame) : frame_(frame) {}

const std::string& Screen::Text() const {
  if (text_.empty()) text_ = ScreenText(frame_);
  return text_;
}

std::string_view Screen::Row(int r) const {
  return std::string_view(Text()).substr(static_cast<std::size_t>(r - 1) * kRowLength, 40);
}

bool Screen::Has(int r, int c, std::string_view text) const {
  if (r < 1 || r > 25 || c < 1 || c - 1 + text.size() > 40) return false;
  return Row(r).substr(static_cast<std::size_t>(c - 1), text.size()) == text;
}

bool Screen::RowHas(int r, std::string_view text) const {
  return r >= 1 && r <= 25 && Row(r).find(text) != std::string_view::npos;
}

int Screen::CursorRow(int c, int top, int bottom) const {
  for (int r = top; r <= bottom; ++r) {
    if (Has(r, c, "*")) return r;
  }
  return 0;
}

int Screen::RowOfName(int top, int bottom, int c, const std::string& name) const {
  for (int r = top; r <= bottom; ++r) {
    if (!Has(r, c, name)) continue;
    // A blank must end the name, so that a shorter name is not taken for a longer one; but
    // the inventory lists blank only 14 columns for a name, so after a name that long the
    // last letters of a longer one printed there before may stand.
    std::size_t after = static_cast<std::size_t>(c - 1) + name.size();
    if (after >= 40 || Row(r)[after] == ' ' || name.size() >= kListedNameWidth) return r;
  }
  return 0;
}

int MatchingMapCells(const Game& g, const Frame& frame) {
  int matching = 0;
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      if (CellShowsTile(frame, col, row, TileImage(g, g.map(col, row) - 1))) ++matching;
    }
  }
  return matching;
}

bool MapShowing(const Game& g, const Frame& frame) {
  return MatchingMapCells(g, frame) >= kLeastMatching;
}

bool TextBoxOpen(const Screen& screen) {
  return screen.Pixel(85, 17) == kBoxOuterColour && screen.Pixel(86, 18) == kBoxInnerColour;
}

}  // namespace halfstep
