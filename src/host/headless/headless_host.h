// The headless host: the same game, with keys from a script and a virtual clock that moves
// only when the game waits. Scenario tests and halfstep-replay run on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace halfstep {

// Thrown when the game asks for a key after the script is used up; it unwinds the game to the
// runner, which then writes what it was asked to dump.
class ScriptEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "the key script is used up"; }
};

// A key text and how many times in a row it comes; the empty text is an idle poll.
struct KeyRun {
  std::string key;
  std::uint64_t count = 1;
};

// A script: tokens separated by white space. up down left right esc enter space bksp tab name
// keys; any other single character stands for itself; TOKEN*N repeats a token N times; idle is
// one poll that finds no key (an empty entry). A token that is none of these is an
// std::invalid_argument naming it. The runs keep a repeat as one entry, whatever its count.
std::vector<KeyRun> ParseKeyRuns(std::string_view script);
// The same script key by key, for scripts of a sensible length.
std::vector<std::string> ParseKeyScript(std::string_view script);

class HeadlessHost : public Host {
 public:
  // startTimeOfDay: the time of day the virtual clock starts at, in seconds since midnight.
  explicit HeadlessHost(std::vector<std::string> keys, double startTimeOfDay = 12 * 3600.0);

  void Present(const Frame& frame) override;
  std::string PollKey() override;
  // Each wait moves the virtual clock to the time given, never back.
  void WaitUntil(double monotonicSeconds) override { MoveClockTo(monotonicSeconds); }
  void WaitForInput(double monotonicSeconds) override { MoveClockTo(monotonicSeconds); }
  void WaitForKey(double pacedUntil) override { MoveClockTo(pacedUntil); }
  double MonotonicSeconds() override;
  double TimeOfDaySeconds() override;

  void AddKeys(const std::vector<std::string>& keys);
  void AddKeyRuns(const std::vector<KeyRun>& runs);
  std::uint64_t KeysLeft() const;
  std::size_t FramesPresented() const { return presented_; }
  const Frame& LastPresented() const { return lastFrame_; }

 private:
  void MoveClockTo(double monotonicSeconds);

  std::vector<KeyRun> runs_;
  std::size_t run_ = 0;  // the run the next key comes from
  std::uint64_t takenFromRun_ = 0;
  double now_ = 0;
  double startTimeOfDay_;
  std::size_t presented_ = 0;
  Frame lastFrame_;
};

}  // namespace halfstep
