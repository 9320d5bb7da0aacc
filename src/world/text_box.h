// The black text box over the top of the map, in which people speak and chests show what they
// hold: its opening animation, paging lines of text.dat into it, speaker labels, and putting
// back the map tiles it covered.
#pragma once

#include <string>

namespace halfstep {

class Game;

// The box covers pixels (85, 17) to (220, 67), over map columns 5 to 12 and rows 1 to 3; its
// lines are text rows 4 to 8 from column 12.
inline constexpr int kBoxFirstRow = 4;
inline constexpr int kBoxColumn = 12;
inline constexpr int kBoxLines = 5;

// A black square grows from the box's centre and widens into the box, one retrace a step, and
// the box gets its two outlines.
void OpenTextBox(Game& g);
// Pages lines start .. start + count - 1 of text.dat into the box, five to a page; a letter key
// turns each page. A count below 1 shows the first line alone.
void ShowTextLines(Game& g, int start, int count);
// Prints one 16-character line at the cursor (row `row`, column 12) in TextColour and its
// speaker label, if it starts with one, in TitleColour.
void PrintSpeechLine(Game& g, const std::string& line, int row);
// Puts back the map tiles under the box (and nothing else: an object there shows again at the
// next full map draw).
void RedrawTilesUnderBox(Game& g);

// The key that turns a page: one whose upper-cased text compares equal to or after "A" in
// character order, so letters do and blanks, digits, Enter, Escape and arrows do not.
bool TurnsPage(const std::string& key);

}  // namespace halfstep
