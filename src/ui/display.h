// The services every screen is written against: the 320 x 200 screen and its palette, the
// 40 x 25 text grid, pixels, lines, boxes and image blocks, the keyboard, the clock, the timer
// ticks and the display's retrace. Nothing else in the game touches the host.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/host.h"
#include "ui/image.h"

namespace halfstep {

class GamedataDir;

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 40;
inline constexpr double kRetraceHz = 70.0;
inline constexpr double kTicksPerSecond = 18.2;

// How PutImage combines an image with the screen, numbered as the game numbers them.
enum class PutMode { Or = 0, And = 1, Copy = 3 };

class Display {
 public:
  explicit Display(Host& host);

  // Screen and text.
  void InitScreen();
  void ClearScreen();
  void SetTextColour(int colour) { textColour_ = static_cast<std::uint8_t>(colour); }
  int TextColour() const { return textColour_; }
  void MoveCursor(int row, int column);
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  void PrintText(std::string_view text);
  // The game's number format: a blank or a minus sign, the digits, a blank.
  void PrintNumber(std::int32_t value);
  void PrintNumber(float value);
  void EndLine();
  // "Printing a text at (r, c)": move there, print, end the line.
  void PrintAt(int row, int column, std::string_view text);

  // Graphics; coordinates are pixels, parts off the screen are not drawn.
  void SetPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;
  void DrawLine(int x1, int y1, int x2, int y2, int colour);
  void LineTo(int x, int y, int colour);
  void DrawRect(int x1, int y1, int x2, int y2, int colour);
  void FillRect(int x1, int y1, int x2, int y2, int colour);
  void DrawCircle(int cx, int cy, int radius, int colour);
  void FloodFill(int x, int y, int colour);
  void GrabImage(int x1, int y1, int x2, int y2, Image& image) const;
  void PutImage(int x, int y, std::span<const std::uint8_t> block, PutMode mode);
  void SetPaletteEntry(int index, int red, int green, int blue);

  // Loaders that belong to the screen.
  void LoadPalette(const GamedataDir& data);
  void ShowBackdrop(const GamedataDir& data, int picture);

  // Keyboard, time and retrace.
  std::string PollKey();
  void WaitAnyKey();
  // Waits for time: keys typed meanwhile wait for later polls.
  void WaitRetrace();
  void WaitSeconds(double seconds);
  double ClockSeconds();
  int TickCount();

  const Frame& CurrentFrame() const { return frame_; }
  // Shows the frame now if anything changed since it was last shown.
  void PresentIfChanged();

 private:
  // The screen was drawn on: it needs showing, and the game is busy.
  void Changed();
  void DrawGlyph(int row, int column, unsigned char code);
  double NextRetraceDeadline();

  Host& host_;
  Frame frame_;
  bool changed_ = true;
  // Whether the game drew, read the clock or waited for time since its last poll found no key.
  bool busy_ = true;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  std::uint8_t textColour_ = 15;
  int lastX_ = 0;
  int lastY_ = 0;
  double retraceStart_ = 0;
};

}  // namespace halfstep
