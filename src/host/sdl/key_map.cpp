/*
 * Finds a key's text by trying the special cases before the general table. KeyText first turns
 * away keys held with a host modifier, then asks ArrowText, then the keypad list, where Num Lock
 * decides, and last TypedText, which indexes a table built at compile time and applies Shift and
 * Caps Lock. An empty string means that the key types nothing.
 */
#include "host/sdl/key_map.h"

#include <array>

#include "host/host.h"

namespace halfstep {
namespace {

// What one key types without and with Shift; 0 where it types nothing.
struct KeyChars {
  char plain = 0;
  char shifted = 0;
  bool letter = false;  // Caps Lock swaps the case of letters only
};

struct KeyEntry {
  SDL_Scancode scancode;
  KeyChars chars;
};

// The letter flag is left out and so stays false, which keeps Caps Lock off these keys. The
// keypad's operators are here because Num Lock does not change them.
constexpr KeyEntry kTypingKeys[] = {
    {SDL_SCANCODE_1, {'1', '!'}},           {SDL_SCANCODE_2, {'2', '@'}},
    {SDL_SCANCODE_3, {'3', '#'}},           {SDL_SCANCODE_4, {'4', '$'}},
    {SDL_SCANCODE_5, {'5', '%'}},           {SDL_SCANCODE_6, {'6', '^'}},
    {SDL_SCANCODE_7, {'7', '&'}},           {SDL_SCANCODE_8, {'8', '*'}},
    {SDL_SCANCODE_9, {'9', '('}},           {SDL_SCANCODE_0, {'0', ')'}},
    {SDL_SCANCODE_MINUS, {'-', '_'}},       {SDL_SCANCODE_EQUALS, {'=', '+'}},
    {SDL_SCANCODE_LEFTBRACKET, {'[', '{'}}, {SDL_SCANCODE_RIGHTBRACKET, {']', '}'}},
    {SDL_SCANCODE_BACKSLASH, {'\\', '|'}},  {SDL_SCANCODE_NONUSBACKSLASH, {'\\', '|'}},
    {SDL_SCANCODE_SEMICOLON, {';', ':'}},   {SDL_SCANCODE_APOSTROPHE, {'\'', '"'}},
    {SDL_SCANCODE_GRAVE, {'`', '~'}},       {SDL_SCANCODE_COMMA, {',', '<'}},
    {SDL_SCANCODE_PERIOD, {'.', '>'}},      {SDL_SCANCODE_SLASH, {'/', '?'}},
    {SDL_SCANCODE_SPACE, {' ', ' '}},       {SDL_SCANCODE_RETURN, {'\r', '\r'}},
    {SDL_SCANCODE_KP_ENTER, {'\r', '\r'}},  {SDL_SCANCODE_ESCAPE, {'\x1b', '\x1b'}},
    {SDL_SCANCODE_BACKSPACE, {'\b', '\b'}}, {SDL_SCANCODE_TAB, {'\t', '\t'}},
    {SDL_SCANCODE_KP_DIVIDE, {'/', '/'}},   {SDL_SCANCODE_KP_MULTIPLY, {'*', '*'}},
    {SDL_SCANCODE_KP_MINUS, {'-', '-'}},    {SDL_SCANCODE_KP_PLUS, {'+', '+'}},
};

// The keypad's digit keys type digits with Num Lock on; without it only the
// four arrows among them reach the game.
struct KeypadEntry {
  SDL_Scancode scancode;
  char digit;
  const std::string* arrow;
};

// Only the addresses of the arrow strings are taken, so this table does not depend on those
// strings being constructed first.
const KeypadEntry kKeypadKeys[] = {
    {SDL_SCANCODE_KP_0, '0', nullptr},      {SDL_SCANCODE_KP_1, '1', nullptr},
    {SDL_SCANCODE_KP_2, '2', &kKeyDown},    {SDL_SCANCODE_KP_3, '3', nullptr},
    {SDL_SCANCODE_KP_4, '4', &kKeyLeft},    {SDL_SCANCODE_KP_5, '5', nullptr},
    {SDL_SCANCODE_KP_6, '6', &kKeyRight},   {SDL_SCANCODE_KP_7, '7', nullptr},
    {SDL_SCANCODE_KP_8, '8', &kKeyUp},      {SDL_SCANCODE_KP_9, '9', nullptr},
    {SDL_SCANCODE_KP_PERIOD, '.', nullptr},
};

constexpr std::array<KeyChars, SDL_NUM_SCANCODES> BuildTypingTable() {
  std::array<KeyChars, SDL_NUM_SCANCODES> table{};
  for (int i = 0; i < 26; ++i) {
    const char lower = static_cast<char>('a' + i);
    // Relies on SDL numbering A to Z consecutively: i = 2 fills SDL_SCANCODE_C with 'c' and 'C'.
    table[SDL_SCANCODE_A + i] = {lower, static_cast<char>('A' + i), true};
  }
  for (const KeyEntry& entry : kTypingKeys) table[entry.scancode] = entry.chars;
  return table;
}

constexpr std::array<KeyChars, SDL_NUM_SCANCODES> kTypingTable = BuildTypingTable();

const std::string* ArrowText(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
      return &kKeyUp;
    case SDL_SCANCODE_DOWN:
      return &kKeyDown;
    case SDL_SCANCODE_LEFT:
      return &kKeyLeft;
    case SDL_SCANCODE_RIGHT:
      return &kKeyRight;
    default:
      return nullptr;
  }
}

const KeypadEntry* FindKeypadKey(SDL_Scancode scancode) {
  for (const KeypadEntry& entry : kKeypadKeys) {
    if (entry.scancode == scancode) return &entry;
  }
  return nullptr;
}

// With Num Lock on, keypad 8 gives "8"; with it off, kKeyUp. Keypad 5 has no arrow and then gives
// "". Shift plays no part.
std::string KeypadText(const KeypadEntry& key, Uint16 modifiers) {
  if (modifiers & KMOD_NUM) return std::string(1, key.digit);
  return key.arrow ? *key.arrow : std::string();
}

std::string TypedText(SDL_Scancode scancode, Uint16 modifiers) {
  // Guards the array index below against scancodes outside the table.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return {};
  const KeyChars& chars = kTypingTable[scancode];
  bool shifted = (modifiers & KMOD_SHIFT) != 0;
  // Caps Lock inverts Shift instead of forcing capitals: with both, the A key gives 'a', while the
  // 1 key still gives '!'.
  if (chars.letter && (modifiers & KMOD_CAPS)) shifted = !shifted;
  const char c = shifted ? chars.shifted : chars.plain;
  // A zero entry must become an empty string, not a string holding one NUL, because KeyQueue::Push
  // drops only empty text.
  return c ? std::string(1, c) : std::string();
}

}  // namespace

std::string KeyText(SDL_Scancode scancode, Uint16 modifiers) {
  // Either side's modifier is enough, so right Alt also silences a key.
  if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return {};
  if (const std::string* arrow = ArrowText(scancode)) return *arrow;
  if (const KeypadEntry* keypad = FindKeypadKey(scancode)) return KeypadText(*keypad, modifiers);
  return TypedText(scancode, modifiers);
}

}  // namespace halfstep
