#include "ui/display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "data/number_list.h"
#include "data/picture_files.h"
#include "data/rounding.h"
#include "ui/font.h"

namespace halfstep {

namespace {

constexpr int kCell = 8;
constexpr std::uint64_t kEveryByte = 0x0101010101010101;

// For each glyph row's bits, the 8 pixels as a word: 0xFF where the row has a dot, 0 elsewhere,
// the leftmost dot (the top bit) in the first byte in memory.
const std::array<std::uint64_t, 256> kDotMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, kCell> pixels{};
    for (int dx = 0; dx < kCell; ++dx) pixels[dx] = (bits << dx) & 0x80 ? 0xFF : 0;
    std::memcpy(&masks[bits], pixels.data(), sizeof masks[bits]);
  }
  return masks;
}();
constexpr int kPaletteTriples = kPaletteNumbers / 3;

bool OnScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

// A level is read into a real, which holds single precision, and then rounded: "1.49999999"
// is 1.5 as a real, so it rounds to 2. A level far out of range is held to one the real can
// hold; it is clamped to 0..63 anyway.
int NextLevel(NumberList& numbers) {
  double level = std::clamp(numbers.Next(), -1e6, 1e6);
  return RoundToInt16(static_cast<float>(level));
}

std::string FormatNumber(bool negative, const std::string& magnitude) {
  return (negative ? "-" : " ") + magnitude + " ";
}

}  // namespace

std::vector<std::uint8_t> MakeImageBlock(int width, int height,
                                         std::span<const std::uint8_t> pixels) {
  std::vector<std::uint8_t> block(kImageHeaderSize + static_cast<std::size_t>(width * height), 0);
  int widthBits = width * 8;
  block[0] = static_cast<std::uint8_t>(widthBits & 0xFF);
  block[1] = static_cast<std::uint8_t>(widthBits >> 8);
  block[2] = static_cast<std::uint8_t>(height & 0xFF);
  block[3] = static_cast<std::uint8_t>(height >> 8);
  std::copy_n(pixels.begin(), std::min(pixels.size(), block.size() - kImageHeaderSize),
              block.begin() + kImageHeaderSize);
  return block;
}

Display::Display(Host& host) : host_(host), retraceStart_(host.MonotonicSeconds()) {}

void Display::InitScreen() {
  frame_.pixels.fill(0);
  cursorRow_ = cursorColumn_ = 1;
  Changed();
}

void Display::ClearScreen() {
  frame_.pixels.fill(0);
  cursorRow_ = cursorColumn_ = 1;
  Changed();
}

void Display::MoveCursor(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Display::DrawGlyph(int row, int column, unsigned char code) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  const Glyph& glyph = FontGlyphs()[code];
  // Text is most of what a battle draws: a glyph row is written as one 8-byte word, its dots
  // in the ink colour and the rest 0.
  const std::uint64_t ink = textColour_ * kEveryByte;
  std::uint8_t* line = &frame_.pixels[((row - 1) * kScreenWidth + (column - 1)) * kCell];
  for (std::uint8_t bits : glyph) {
    std::uint64_t dots = kDotMasks[bits] & ink;
    std::memcpy(line, &dots, sizeof dots);
    line += kScreenWidth;
  }
  Changed();
}

void Display::PrintText(std::string_view text) {
  for (char c : text) {
    // Text never runs past column 40 in the game; should it, it continues on the next row
    // as a text screen would, and anything below row 25 is not drawn.
    if (cursorColumn_ > kTextColumns) {
      cursorColumn_ = 1;
      ++cursorRow_;
    }
    DrawGlyph(cursorRow_, cursorColumn_, static_cast<unsigned char>(c));
    ++cursorColumn_;
  }
}

void Display::PrintNumber(std::int32_t value) {
  std::int64_t wide = value;
  PrintText(FormatNumber(wide < 0, std::to_string(wide < 0 ? -wide : wide)));
}

void Display::PrintNumber(float value) {
  double v = value;
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    auto whole = static_cast<std::int64_t>(v);
    PrintText(FormatNumber(whole < 0, std::to_string(whole < 0 ? -whole : whole)));
    return;
  }
  // Amounts the game shows are whole; a fraction prints with up to seven significant digits.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", std::fabs(v));
  PrintText(FormatNumber(v < 0, buffer));
}

void Display::EndLine() {
  cursorColumn_ = 1;
  cursorRow_ = std::min(cursorRow_ + 1, kTextRows + 1);
}

void Display::PrintAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  PrintText(text);
  EndLine();
}

void Display::SetPixel(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  frame_.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour);
  Changed();
}

int Display::GetPixel(int x, int y) const {
  return OnScreen(x, y) ? frame_.pixels[y * kScreenWidth + x] : 0;
}

void Display::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    SetPixel(x, y, colour);
    if (x == x2 && y == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
  lastX_ = x2;
  lastY_ = y2;
}

void Display::LineTo(int x, int y, int colour) { DrawLine(lastX_, lastY_, x, y, colour); }

void Display::DrawRect(int x1, int y1, int x2, int y2, int colour) {
  int savedX = lastX_, savedY = lastY_;  // a box is not a line: the last point stays
  DrawLine(x1, y1, x2, y1, colour);
  DrawLine(x2, y1, x2, y2, colour);
  DrawLine(x2, y2, x1, y2, colour);
  DrawLine(x1, y2, x1, y1, colour);
  lastX_ = savedX;
  lastY_ = savedY;
}

void Display::FillRect(int x1, int y1, int x2, int y2, int colour) {
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kScreenWidth - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      frame_.pixels[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour);
    }
  }
  Changed();
}

void Display::DrawCircle(int cx, int cy, int radius, int colour) {
  if (radius < 0) return;
  // Midpoint circle: an eight-connected outline, so a flood fill from the centre stays inside.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    for (auto [px, py] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
      SetPixel(cx + px, cy + py, colour);
    }
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

void Display::FloodFill(int x, int y, int colour) {
  auto target = static_cast<std::uint8_t>(colour);
  if (!OnScreen(x, y) || frame_.pixels[y * kScreenWidth + x] == target) return;
  auto open = [&](int px, int py) {
    return OnScreen(px, py) && frame_.pixels[py * kScreenWidth + px] != target;
  };
  std::vector<std::pair<int, int>> pending{{x, y}};
  while (!pending.empty()) {
    auto [sx, sy] = pending.back();
    pending.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (open(left - 1, sy)) --left;
    while (open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) frame_.pixels[sy * kScreenWidth + px] = target;
    for (int ny : {sy - 1, sy + 1}) {
      for (int px = left; px <= right; ++px) {
        // One seed for each run of open pixels along the neighbouring row.
        if (open(px, ny) && (px == left || !open(px - 1, ny))) pending.emplace_back(px, ny);
      }
    }
  }
  Changed();
}

void Display::GrabImage(int x1, int y1, int x2, int y2, Image& image) const {
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx)
      pixels[dy * width + dx] = static_cast<std::uint8_t>(GetPixel(left + dx, top + dy));
  }
  image.bytes = MakeImageBlock(width, height, pixels);
}

void Display::PutImage(int x, int y, std::span<const std::uint8_t> block, PutMode mode) {
  int width = ImageWidth(block), height = ImageHeight(block);
  std::size_t available = block.size() > kImageHeaderSize ? block.size() - kImageHeaderSize : 0;
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      auto index = static_cast<std::size_t>(dy) * width + dx;
      if (index >= available) return;
      int px = x + dx, py = y + dy;
      if (!OnScreen(px, py)) continue;
      std::uint8_t source = block[kImageHeaderSize + index];
      std::uint8_t& pixel = frame_.pixels[py * kScreenWidth + px];
      switch (mode) {
        case PutMode::Copy:
          pixel = source;
          break;
        case PutMode::And:
          pixel &= source;
          break;
        case PutMode::Or:
          pixel |= source;
          break;
      }
    }
  }
  Changed();
}

void Display::SetPaletteEntry(int index, int red, int green, int blue) {
  auto level = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 63)); };
  int at = (index & 0xFF) * 3;
  frame_.palette[at] = level(red);
  frame_.palette[at + 1] = level(green);
  frame_.palette[at + 2] = level(blue);
  Changed();
}

void Display::LoadPalette(const GamedataDir& data) {
  NumberList numbers(kPaletteFile, data.ReadText(kPaletteFile));
  // 257 triples: the last one lands on entry 0 again.
  for (int k = 0; k < kPaletteTriples; ++k) {
    int red = NextLevel(numbers);
    int green = NextLevel(numbers);
    int blue = NextLevel(numbers);
    SetPaletteEntry(k % 256, red, green, blue);
  }
}

void Display::ShowBackdrop(const GamedataDir& data, int picture) {
  auto bytes = data.ReadAt(kPictureFile, static_cast<std::uint64_t>(picture) * kPictureStride,
                           kPictureSize, "picture " + std::to_string(picture));
  std::copy(bytes.begin(), bytes.end(), frame_.pixels.begin());
  Changed();
}

void Display::Changed() {
  changed_ = true;
  busy_ = true;
}

void Display::PresentIfChanged() {
  if (!changed_) return;
  host_.Present(frame_);
  changed_ = false;
}

double Display::NextRetraceDeadline() {
  double elapsed = host_.MonotonicSeconds() - retraceStart_;
  double frames = std::floor(elapsed * kRetraceHz) + 1;
  return retraceStart_ + frames / kRetraceHz;
}

std::string Display::PollKey() {
  std::string key = host_.PollKey();
  if (!key.empty()) return key;
  // No key waiting: show what was drawn, then sleep. A loop that drew or read the clock since
  // its last empty poll is animating, and is woken by the next retrace or a key, so it runs at
  // most at the retrace rate; one that did nothing but poll sleeps until a key comes.
  PresentIfChanged();
  const double deadline = NextRetraceDeadline();
  if (busy_) {
    host_.WaitForInput(deadline);
  } else {
    host_.WaitForKey(deadline);
  }
  busy_ = false;
  return key;
}

void Display::WaitAnyKey() {
  while (PollKey().empty()) {
  }
}

void Display::WaitRetrace() {
  busy_ = true;
  PresentIfChanged();
  double deadline = NextRetraceDeadline();
  while (host_.MonotonicSeconds() < deadline) host_.WaitUntil(deadline);
}

void Display::WaitSeconds(double seconds) {
  busy_ = true;
  PresentIfChanged();
  double deadline = host_.MonotonicSeconds() + seconds;
  while (host_.MonotonicSeconds() < deadline) host_.WaitUntil(deadline);
}

double Display::ClockSeconds() {
  busy_ = true;
  return std::floor(host_.TimeOfDaySeconds() * kTicksPerSecond) / kTicksPerSecond;
}

int Display::TickCount() {
  busy_ = true;
  auto ticks = static_cast<std::int64_t>(std::floor(host_.MonotonicSeconds() * kTicksPerSecond));
  return static_cast<int>(ticks % 65536);
}

}  // namespace halfstep
