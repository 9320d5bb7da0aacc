/*
 * Checks KeyText, which turns an SDL scancode and modifier bits into the text the game reads. One
 * parameterised test body compares the result for a row with its expected string, and the suites
 * below it supply the rows by kind of key. A last test sweeps the main keyboard block instead of
 * listing rows, so a character that no row mentions is still covered. Keys and modifiers are
 * passed as plain values, so the tests open no window and send no events.
 */
#include "host/sdl/key_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/host.h"

namespace halfstep {
namespace {

// One row: a key, the modifier bits held with it and the text due. An empty expected string means
// the key gives the game nothing.
struct KeyCase {
  SDL_Scancode scancode;
  Uint16 modifiers;
  std::string expected;
};

class KeyTextTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTextTest, GivesTheGamesKeyText) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(KeyText(c.scancode, c.modifiers), c.expected)
      << "scancode " << c.scancode << " modifiers " << c.modifiers;
}

// Shift and Caps Lock cancel out on letters: either one alone gives a capital, both together give
// "s" again. Num Lock leaves letters as they are.
INSTANTIATE_TEST_SUITE_P(Letters, KeyTextTest,
                         testing::Values(KeyCase{SDL_SCANCODE_A, KMOD_NONE, "a"},
                                         KeyCase{SDL_SCANCODE_A, KMOD_LSHIFT, "A"},
                                         KeyCase{SDL_SCANCODE_Z, KMOD_RSHIFT, "Z"},
                                         KeyCase{SDL_SCANCODE_W, KMOD_CAPS, "W"},
                                         KeyCase{SDL_SCANCODE_S, KMOD_CAPS | KMOD_LSHIFT, "s"},
                                         KeyCase{SDL_SCANCODE_Q, KMOD_NUM, "q"}));

INSTANTIATE_TEST_SUITE_P(DigitsAndPunctuation, KeyTextTest,
                         testing::Values(KeyCase{SDL_SCANCODE_1, KMOD_NONE, "1"},
                                         KeyCase{SDL_SCANCODE_1, KMOD_LSHIFT, "!"},
                                         KeyCase{SDL_SCANCODE_0, KMOD_LSHIFT, ")"},
                                         // Caps Lock shifts letters only.
                                         KeyCase{SDL_SCANCODE_2, KMOD_CAPS, "2"},
                                         KeyCase{SDL_SCANCODE_SEMICOLON, KMOD_CAPS, ";"},
                                         KeyCase{SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT, "\""},
                                         KeyCase{SDL_SCANCODE_SLASH, KMOD_RSHIFT, "?"},
                                         KeyCase{SDL_SCANCODE_GRAVE, KMOD_NONE, "`"}));

// The keypad's Enter gives the same carriage return as the main one, even with Shift held.
INSTANTIATE_TEST_SUITE_P(ControlKeys, KeyTextTest,
                         testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, KMOD_NONE, "\x1b"},
                                         KeyCase{SDL_SCANCODE_RETURN, KMOD_NONE, "\r"},
                                         KeyCase{SDL_SCANCODE_KP_ENTER, KMOD_LSHIFT, "\r"},
                                         KeyCase{SDL_SCANCODE_BACKSPACE, KMOD_NONE, "\b"},
                                         KeyCase{SDL_SCANCODE_TAB, KMOD_NONE, "\t"},
                                         KeyCase{SDL_SCANCODE_SPACE, KMOD_LSHIFT, " "}));

// Without Num Lock the keypad's 5 and 7 have no arrow to stand for and give nothing, while its
// plus still types.
INSTANTIATE_TEST_SUITE_P(
    Arrows, KeyTextTest,
    testing::Values(
        KeyCase{SDL_SCANCODE_UP, KMOD_NONE, kKeyUp},
        KeyCase{SDL_SCANCODE_DOWN, KMOD_LSHIFT, kKeyDown},
        KeyCase{SDL_SCANCODE_LEFT, KMOD_CAPS, kKeyLeft},
        KeyCase{SDL_SCANCODE_RIGHT, KMOD_NUM, kKeyRight},
        // The keypad's arrows without Num Lock, its digits with it.
        KeyCase{SDL_SCANCODE_KP_8, KMOD_NONE, kKeyUp},
        KeyCase{SDL_SCANCODE_KP_2, KMOD_NONE, kKeyDown},
        KeyCase{SDL_SCANCODE_KP_4, KMOD_NONE, kKeyLeft},
        KeyCase{SDL_SCANCODE_KP_6, KMOD_NONE, kKeyRight}, KeyCase{SDL_SCANCODE_KP_8, KMOD_NUM, "8"},
        KeyCase{SDL_SCANCODE_KP_0, KMOD_NUM, "0"}, KeyCase{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, "."},
        KeyCase{SDL_SCANCODE_KP_5, KMOD_NONE, ""}, KeyCase{SDL_SCANCODE_KP_7, KMOD_NONE, ""},
        KeyCase{SDL_SCANCODE_KP_PLUS, KMOD_NONE, "+"}));

// Ctrl, Alt or the GUI key empties the text even for keys that otherwise have one, such as Return.
// The last row is one past SDL's scancode range, so a lookup by scancode has to check its bound
// first.
INSTANTIATE_TEST_SUITE_P(
    KeysTheGameNeverSees, KeyTextTest,
    testing::Values(KeyCase{SDL_SCANCODE_A, KMOD_LCTRL, ""},
                    KeyCase{SDL_SCANCODE_RETURN, KMOD_LALT, ""},
                    KeyCase{SDL_SCANCODE_UP, KMOD_RALT, ""}, KeyCase{SDL_SCANCODE_X, KMOD_LGUI, ""},
                    KeyCase{SDL_SCANCODE_F1, KMOD_NONE, ""},
                    KeyCase{SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},
                    KeyCase{SDL_SCANCODE_UNKNOWN, KMOD_NONE, ""},
                    KeyCase{static_cast<SDL_Scancode>(SDL_NUM_SCANCODES), KMOD_NONE, ""}));

// The main keyboard with and without Shift types every printable ASCII character,
// and nothing else besides the control keys.
TEST(KeyTextTable, MainKeyboardTypesAllOfPrintableAscii) {
  std::set<char> typed;
  // SDL numbers the main block from A to slash without a break, with Return, Escape, Backspace and
  // Tab among them.
  for (int code = SDL_SCANCODE_A; code <= SDL_SCANCODE_SLASH; ++code) {
    for (Uint16 modifiers : {Uint16{KMOD_NONE}, Uint16{KMOD_LSHIFT}}) {
      const std::string text = KeyText(static_cast<SDL_Scancode>(code), modifiers);
      // The comparison with space drops control characters: Escape is 0x1b, below 0x20. The set
      // absorbs a character that more than one key types.
      if (text.size() == 1 && text[0] >= ' ') typed.insert(text[0]);
    }
  }
  std::set<char> printable;
  for (char c = ' '; c <= '~'; ++c) printable.insert(c);
  // Comparing whole sets catches a missing character as well as a stray one, such as 0x7f, just
  // past the tilde.
  EXPECT_EQ(typed, printable);
}

}  // namespace
}  // namespace halfstep
