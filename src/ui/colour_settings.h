// The player's colour settings: normal text, titles and the border frames. They live in the
// StateBlock, so every screen reads them when it draws and they travel with saved games.
#pragma once

namespace halfstep {

class Game;

// The settings screen. Leaving it with S clears the screen and draws the screen it was opened
// from (the party menu's), which the caller passes in.
void ColourSettings(Game& g, void (*drawStatusScreen)(Game&));
// Edits the setting of the menu row chosen: 1 normal text, 3 titles, 5 borders (base colour with
// up and down, ring step with left and right). A stores the new value, S keeps the old one.
void ColourEdit(Game& g, int entry);
// Clears the screen and prints the three labels, each in the colour it names.
void ColourLabels(Game& g);

}  // namespace halfstep
