/*
 * Turns recorded keys into replay text by grouping equal neighbours into runs and writing each run
 * as one token with an optional count.
 */
#include "app/autoplay/key_file.h"

#include <stdexcept>

#include "host/host.h"

namespace halfstep {

namespace {

constexpr int kRunsPerLine = 16;

}  // namespace

std::string KeyToken(const std::string& key) {
  if (key.empty()) return "idle";
  if (key == kKeyUp) return "up";
  if (key == kKeyDown) return "down";
  if (key == kKeyLeft) return "left";
  if (key == kKeyRight) return "right";
  if (key == kKeyEscape) return "esc";
  if (key == kKeyEnter) return "enter";
  if (key == kKeyBackspace) return "bksp";
  if (key == kKeyTab) return "tab";
  if (key == " ") return "space";
  // Printable ASCII other than space; any other key throws, and KeyScript lets the exception
  // through.
  if (key.size() == 1 && key[0] > ' ' && key[0] < 127) return key;
  throw std::invalid_argument("no script token stands for this key");
}

std::string KeyScript(const std::vector<std::string>& keys) {
  std::string script;
  int runs = 0;
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t end = i;
    while (end < keys.size() && keys[end] == keys[i]) ++end;
    std::string token = KeyToken(keys[i]);
    std::size_t count = end - i;
    script += token;
    if (count > 1) script += "*" + std::to_string(count);
    // Runs are counted, not keys: up, up, left is two runs and gives up*2 left.
    script += ++runs % kRunsPerLine == 0 ? '\n' : ' ';
    i = end;
  }
  // The last separator becomes the closing newline; no keys give an empty script.
  if (!script.empty()) script.back() = '\n';
  return script;
}

}  // namespace halfstep
