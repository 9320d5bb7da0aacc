/*
 * Parses a key script into runs and plays it to the game one poll at a time, on a clock that moves
 * when it is read or waited on. Parsing and playing are separate: ParseKeyRuns makes the runs, and
 * AddKeys or AddKeyRuns appends them to the queue. PollKey walks the queue with a cursor of two
 * fields, the current run and the number of keys already taken from it, and KeysLeft counts from
 * that same cursor without moving it.
 */
#include "host/headless/headless_host.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

namespace halfstep {

namespace {

// Every reading of the clock lets a little virtual time pass, so that a loop that waits for
// the clock without ever sleeping still comes to an end.
constexpr double kClockReadCost = 0.001;
constexpr std::size_t kMaxScriptKeys = 10000000;  // keeps a mistyped script from eating memory
constexpr const char* kIdle = "idle";

std::string KeyOfToken(std::string_view token) {
  static const std::map<std::string_view, std::string> kNamed{
      {"up", kKeyUp},       {"down", kKeyDown},      {"left", kKeyLeft},
      {"right", kKeyRight}, {"esc", kKeyEscape},     {"enter", kKeyEnter},
      {"space", " "},       {"bksp", kKeyBackspace}, {"tab", kKeyTab},
  };
  if (auto named = kNamed.find(token); named != kNamed.end()) return named->second;
  if (token.size() == 1) return std::string(token);
  throw std::invalid_argument("unknown key token '" + std::string(token) + "'");
}

// "TOKEN*N": the token and its count; a lone "*" or a token ending in "*" is the character.
std::pair<std::string_view, std::uint64_t> SplitRepeat(std::string_view token) {
  auto star = token.rfind('*');
  // The last star splits the token, so "**3" is the character "*" three times. "up*" stays whole
  // and is then refused by KeyOfToken.
  if (star == std::string_view::npos || star == 0 || star + 1 == token.size()) return {token, 1};
  std::string_view count = token.substr(star + 1);
  std::uint64_t n = 0;
  auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
  // from_chars stops quietly at the first character that is no digit, so "x*3y" is caught only by
  // the end check; a count too large for 64 bits is caught by the error code.
  if (error != std::errc() || end != count.data() + count.size()) {
    throw std::invalid_argument("bad repeat count in '" + std::string(token) + "'");
  }
  return {token.substr(0, star), n};
}

}  // namespace

std::vector<KeyRun> ParseKeyRuns(std::string_view script) {
  std::vector<KeyRun> runs;
  std::size_t at = 0;
  while (at < script.size()) {
    while (at < script.size() && std::isspace(static_cast<unsigned char>(script[at]))) ++at;
    std::size_t start = at;
    while (at < script.size() && !std::isspace(static_cast<unsigned char>(script[at]))) ++at;
    // White space at the end of the script leaves nothing to read as a token.
    if (start == at) break;
    auto [token, count] = SplitRepeat(script.substr(start, at - start));
    // The idle token has to be picked out first, because KeyOfToken would throw on it.
    std::string key = token == kIdle ? std::string() : KeyOfToken(token);
    // A count of 0 is dropped only after the token was checked, so a misspelt key with "*0" still
    // throws.
    if (count > 0) runs.push_back({std::move(key), count});
  }
  return runs;
}

std::vector<std::string> ParseKeyScript(std::string_view script) {
  std::vector<std::string> keys;
  for (const KeyRun& run : ParseKeyRuns(script)) {
    // Subtracting from the limit cannot wrap, as keys never grows past it, whereas adding a huge
    // count to the size could.
    if (run.count > kMaxScriptKeys - keys.size()) {
      throw std::invalid_argument("the script holds more than " + std::to_string(kMaxScriptKeys) +
                                  " keys");
    }
    keys.insert(keys.end(), static_cast<std::size_t>(run.count), run.key);
  }
  return keys;
}

HeadlessHost::HeadlessHost(std::vector<std::string> keys, double startTimeOfDay)
    : startTimeOfDay_(startTimeOfDay) {
  AddKeys(keys);
}

void HeadlessHost::Present(const Frame& frame) {
  lastFrame_ = frame;
  ++presented_;
}

std::string HeadlessHost::PollKey() {
  if (run_ >= runs_.size()) throw ScriptEnded();
  std::string key = runs_[run_].key;
  // Relies on every queued run having a count of at least 1: a run of 0 would be stepped past its
  // count at once and never end here.
  if (++takenFromRun_ == runs_[run_].count) {
    ++run_;
    takenFromRun_ = 0;
  }
  return key;
}

void HeadlessHost::MoveClockTo(double monotonicSeconds) { now_ = std::max(now_, monotonicSeconds); }

double HeadlessHost::MonotonicSeconds() {
  now_ += kClockReadCost;
  return now_;
}

double HeadlessHost::TimeOfDaySeconds() {
  // Reading the time of day also costs a clock tick. The remainder wraps at midnight, so 86401
  // reads as 1.
  return std::fmod(startTimeOfDay_ + MonotonicSeconds(), 86400.0);
}

void HeadlessHost::AddKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) runs_.push_back({key, 1});
}

void HeadlessHost::AddKeyRuns(const std::vector<KeyRun>& runs) {
  for (const KeyRun& run : runs)
    if (run.count > 0) runs_.push_back(run);
}

std::uint64_t HeadlessHost::KeysLeft() const {
  std::uint64_t left = 0;
  for (std::size_t r = run_; r < runs_.size(); ++r) {
    // Only the current run can be partly used, and PollKey leaves takenFromRun_ below its count,
    // so this cannot wrap.
    const std::uint64_t more = runs_[r].count - (r == run_ ? takenFromRun_ : 0);
    // Counts may be as large as 64 bits allow, so the sum stops at the maximum instead of wrapping
    // to a small number.
    left = more > UINT64_MAX - left ? UINT64_MAX : left + more;
  }
  return left;
}

}  // namespace halfstep
