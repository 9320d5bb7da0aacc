#include "ui/portraits.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "data/data_error.h"
#include "shell/game.h"
#include "ui/cursor_menu.h"

namespace halfstep {

namespace {

constexpr int kBubbleColour = 121;

using Point = std::pair<int, int>;

// A box from x 75 to 235, y 12 to 90, open on its left between y 45 and 50 where a tail points
// to the portrait at (30, 30).
constexpr std::array<Point, 8> kKeeperOutline{
    {{70, 50}, {75, 45}, {75, 12}, {235, 12}, {235, 90}, {75, 90}, {75, 50}, {70, 50}}};
// A box from x 50 to 195, y 100 to 180, open on its right between y 155 and 160 where a tail
// points to the party's portrait at (200, 130).
constexpr std::array<Point, 8> kPartyOutline{
    {{200, 160}, {195, 155}, {195, 100}, {50, 100}, {50, 180}, {195, 180}, {195, 160}, {200, 160}}};

// One line to the second point, then a line on to each of the rest.
template <std::size_t N>
void DrawOutline(Game& g, const std::array<Point, N>& points) {
  Display& d = g.display;
  d.DrawLine(points[0].first, points[0].second, points[1].first, points[1].second, kBubbleColour);
  for (std::size_t i = 2; i < N; ++i) d.LineTo(points[i].first, points[i].second, kBubbleColour);
}

}  // namespace

void DrawSprite(Game& g, int x, int y, int portrait) {
  std::string what = "portrait " + std::to_string(portrait);
  if (portrait < 0) throw DataError(kPortraitFile, what + " does not exist");
  auto slot = g.data.ReadAt(kPortraitFile, static_cast<std::uint64_t>(portrait) * kPortraitSlotSize,
                            kPortraitSlotSize, what);
  g.display.PutImage(x, y, slot, PutMode::Copy);
}

void KeeperBubble(Game& g) { DrawOutline(g, kKeeperOutline); }

void PartyBubble(Game& g) { DrawOutline(g, kPartyOutline); }

void SayLeaving(Game& g) {
  constexpr std::array<const char*, 5> kLines{"I wanna leave!", "I don't mean to", "offend you...",
                                              "but I gotta go", "fight monsters"};
  int row = 15;
  for (const char* line : kLines) g.display.PrintAt(row++, 9, line);
}

void WaitForCommandKey(Game& g) {
  for (;;) {
    std::string key = UpperKey(g.display.PollKey());
    if (key == "W" || key == "S" || key == "A") return;
  }
}

}  // namespace halfstep
