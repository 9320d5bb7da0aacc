// Turns a physical key and the modifier state into the key text the game reads.
// The layout is fixed to US English whatever the desktop's layout is, so the keys
// the game names sit where its players expect them.
#pragma once

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <string>

namespace halfstep {

// The key text for a key pressed with the given modifiers (SDL_Keymod bits), or ""
// for a key the game cannot receive (function keys, modifiers alone, and any key
// held with Ctrl, Alt or the system key, which belong to the host).
std::string KeyText(SDL_Scancode scancode, Uint16 modifiers);

}  // namespace halfstep
