// Recorded keys as a key script that halfstep-replay reads back: the token of every key, runs
// of one key written TOKEN*N.
#pragma once

#include <string>
#include <vector>

namespace halfstep {

// The script token of a key text: up down left right esc enter space bksp tab, idle for a poll
// that found no key, any other single character as itself.
std::string KeyToken(const std::string& key);

// The keys as a script, a few runs to a line.
std::string KeyScript(const std::vector<std::string>& keys);

}  // namespace halfstep
