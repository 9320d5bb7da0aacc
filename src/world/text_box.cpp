/*
 * Opens a black box over the map, pages text records into it and puts the covered tiles back. The
 * box has to be opened first, since ShowTextLines draws no outlines and does not clear the area
 * before its first page. Each record is read as its turn comes and printed by PrintSpeechLine, and
 * a full page stays up until TurnsPage accepts a key. Both text colours come from the game state.
 */
#include "world/text_box.h"

#include <array>
#include <span>
#include <string_view>

#include "data/text_records.h"
#include "shell/game.h"
#include "ui/cursor_menu.h"
#include "world/map_screen.h"

namespace halfstep {

namespace {

// The box grows from this centre: first a square to half-side 25, then wider to half-width 67.
constexpr int kCentreX = 153, kCentreY = 42;
constexpr int kSquareSteps = 25;
constexpr int kWidestHalf = 67, kWidenStep = 2;
constexpr int kTop = 17, kBottom = 67, kLeft = 85, kRight = 220;
constexpr int kOuterOutline = 80, kInnerOutline = 103;
constexpr int kBlack = 0;

constexpr int kFirstTileColumn = 5, kLastTileColumn = 12;
constexpr int kFirstTileRow = 1, kLastTileRow = 3;

constexpr std::array<std::string_view, 5> kSpeakerLabels{
    "Lady:", "Guard:", "Man:", "You:", "Witch:"};

std::string ReadSpeechLine(const Game& g, int record) {
  auto bytes = g.data.ReadRecord(kTextFile, SpeechLine::kSize, record);
  return SpeechLine::Decode(std::span<const std::uint8_t, SpeechLine::kSize>(bytes)).Text.Full();
}

void WaitForPageKey(Game& g) {
  while (!TurnsPage(g.display.PollKey())) {
  }
}

}  // namespace

void OpenTextBox(Game& g) {
  Display& d = g.display;
  for (int i = 1; i <= kSquareSteps; ++i) {
    d.FillRect(kCentreX - i, kCentreY - i, kCentreX + i, kCentreY + i, kBlack);
    d.WaitRetrace();
  }
  // Starts at the half-width the square reached and ends exactly on 67 (25 + 21 steps of 2), which
  // fills x 86 to 220; column 85 is covered by the outline.
  for (int i = kSquareSteps; i <= kWidestHalf; i += kWidenStep) {
    d.FillRect(kCentreX - i, kTop, kCentreX + i, kBottom, kBlack);
    d.WaitRetrace();
  }
  d.DrawRect(kLeft, kTop, kRight, kBottom, kOuterOutline);
  d.DrawRect(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1, kInnerOutline);
}

void ShowTextLines(Game& g, int start, int count) {
  Display& d = g.display;
  // The last page ends at start + count; a count below 1 is taken as 1, so the pages always end.
  const int end = start + (count < 1 ? 1 : count);
  int r = start;
  // Seven lines from record 100 show 100 to 104, then 105 and 106. The last page also waits for a
  // key and is wiped, leaving an empty box with its outlines.
  while (r < end) {
    for (int i = 1; i <= kBoxLines && r < end; ++i) {
      d.SetTextColour(g.state.TextColour);
      std::string line = ReadSpeechLine(g, r);
      ++r;
      d.MoveCursor(i + kBoxFirstRow - 1, kBoxColumn);
      PrintSpeechLine(g, line, i + kBoxFirstRow - 1);
    }
    WaitForPageKey(g);
    d.FillRect(kLeft + 2, kTop + 2, kRight - 2, kBottom - 2, kBlack);
  }
}

void PrintSpeechLine(Game& g, const std::string& line, int row) {
  Display& d = g.display;
  d.PrintText(line);
  d.EndLine();
  // Back to the start of the row, so the label overprints its own letters in the other colour;
  // printed before the full line, it would be covered.
  d.MoveCursor(row, kBoxColumn);
  d.SetTextColour(g.state.TitleColour);
  for (std::string_view label : kSpeakerLabels) {
    if (std::string_view(line).starts_with(label)) d.PrintText(label);
  }
  d.SetTextColour(g.state.TextColour);
}

void RedrawTilesUnderBox(Game& g) {
  for (int col = kFirstTileColumn; col <= kLastTileColumn; ++col) {
    for (int row = kFirstTileRow; row <= kLastTileRow; ++row) {
      // Map cells number the tile images from 1, TileImage from 0.
      g.display.PutImage(kTileSize * col, kTileSize * row, TileImage(g, g.map(col, row) - 1),
                         PutMode::Copy);
    }
  }
}

bool TurnsPage(const std::string& key) { return UpperKey(key) >= "A"; }

}  // namespace halfstep
