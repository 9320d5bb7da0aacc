/*
 * Small printing and key helpers over Display, which leave the text colour to the caller.
 */
#include "town/town_screens.h"

#include "ui/display.h"

namespace halfstep {

void PrintLines(Display& d, int firstRow, int column,
                std::initializer_list<std::string_view> lines) {
  int row = firstRow;
  for (std::string_view line : lines) d.PrintAt(row++, column, line);
}

void PrintNumberAt(Display& d, int row, int column, std::int32_t value) {
  // PrintNumber puts a space or a minus before the digits, so the first digit lands at column + 1:
  // 25 at column 10 starts in column 11.
  d.MoveCursor(row, column);
  d.PrintNumber(value);
  d.EndLine();
}

void PrintNumberAt(Display& d, int row, int column, float value) {
  d.MoveCursor(row, column);
  d.PrintNumber(value);
  d.EndLine();
}

void PrintLabelledAt(Display& d, int row, int column, std::string_view text, float value) {
  d.MoveCursor(row, column);
  d.PrintText(text);
  d.PrintNumber(value);
  d.EndLine();
}

std::string NextKey(Display& d) {
  std::string key;
  // An empty PollKey shows pending drawing and sleeps, so this loop does not spin.
  do key = d.PollKey();
  while (key.empty());
  return key;
}

}  // namespace halfstep
