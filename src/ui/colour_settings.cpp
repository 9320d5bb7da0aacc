/*
 * A cursor menu over three coloured labels leads into an editor for the chosen one, and back again
 * until S is pressed. The editor works on local copies of the colour and ring step, showing each
 * change at once, and writes to the StateBlock only on A. The labels are then redrawn from the
 * StateBlock, so a cancelled preview disappears.
 */
#include "ui/colour_settings.h"

#include <string>

#include "shell/game.h"
#include "ui/cursor_menu.h"
#include "ui/frames.h"

namespace halfstep {

namespace {

enum Entry { kNormalText = 1, kTitleText = 3, kMenuBorders = 5 };

constexpr int kHighestColour = 255;
constexpr int kSteepestStep = 6;

void DrawSampleFrame(Game& g, int base, int step) { DrawFrame(g, 50, 38, 82, 92, base, 9, step); }

std::string WaitForKey(Game& g) {
  std::string key;
  do key = g.display.PollKey();
  while (key.empty());
  return key;
}

// What the arrows do to the value and, for the borders, to the ring step.
void Adjust(const std::string& key, int entry, int& value, int& step) {
  if (key == kKeyDown && value > 0) --value;
  if (key == kKeyUp && value < kHighestColour) ++value;
  if (entry != kMenuBorders) return;
  if (key == kKeyLeft && step > -kSteepestStep) --step;
  if (key == kKeyRight && step < kSteepestStep) ++step;
}

void ShowSample(Game& g, int entry, int value, int step) {
  Display& d = g.display;
  d.SetTextColour(value);
  d.MoveCursor(5, 18);
  d.PrintNumber(static_cast<std::int32_t>(value));
  d.EndLine();
  if (entry == kNormalText) d.PrintAt(5, 25, "Normal Text");
  if (entry == kTitleText) d.PrintAt(7, 25, "Title Text");
  if (entry == kMenuBorders) DrawSampleFrame(g, value, step);
}

void Store(Game& g, int entry, int value, int step) {
  StateBlock& s = g.state;
  if (entry == kNormalText) s.TextColour = static_cast<std::int16_t>(value);
  if (entry == kTitleText) s.TitleColour = static_cast<std::int16_t>(value);
  if (entry == kMenuBorders) {
    s.BorderColour = static_cast<std::int16_t>(value);
    s.BorderStep = static_cast<std::int16_t>(step);
  }
}

}  // namespace

void ColourLabels(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  d.SetTextColour(g.state.TextColour);
  d.PrintAt(5, 25, "Normal Text");
  d.SetTextColour(g.state.TitleColour);
  d.PrintAt(7, 25, "Title Text");
  d.SetTextColour(g.state.BorderColour);
  d.PrintAt(9, 25, "Menu Borders");
  // Leaves the normal text colour in force for whatever prints next.
  d.SetTextColour(g.state.TextColour);
}

void ColourEdit(Game& g, int entry) {
  const StateBlock& s = g.state;
  // An entry other than 1 or 3 is treated as the borders.
  int value = entry == kNormalText  ? s.TextColour
              : entry == kTitleText ? s.TitleColour
                                    : s.BorderColour;
  int step = s.BorderStep;
  if (entry == kMenuBorders) DrawSampleFrame(g, value, step);
  std::string key;
  for (;;) {
    key = UpperKey(WaitForKey(g));
    Adjust(key, entry, value, step);
    ShowSample(g, entry, value, step);
    // The test comes after the sample is drawn; A and S change neither value, so that last drawing
    // shows what A stores.
    if (key == "S" || key == "A") break;
  }
  if (key == "A") Store(g, entry, value, step);
  ColourLabels(g);
}

void ColourSettings(Game& g, void (*drawStatusScreen)(Game&)) {
  ColourLabels(g);
  for (;;) {
    // Drawn on every pass because ColourLabels clears the screen after an edit.
    DrawBorderFrame(g, 10, 8, 300, 192, 9);
    // The span of 3 with a step of 2 still reaches all three labels: from row 7, which is above 5
    // + 3, down moves to row 9. The results are therefore 1, 3 and 5, the values of Entry.
    int entry = CursorMenu(g, 24, 5, 0, 3, 2, kMenuPlain, 113);
    if (entry == 0) {
      g.display.ClearScreen();
      drawStatusScreen(g);
      return;
    }
    ColourEdit(g, entry);
  }
}

}  // namespace halfstep
