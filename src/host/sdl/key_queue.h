// The type-ahead buffer between the keyboard and the game.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace halfstep {

// Keys wait here in the order they were typed. Like a keyboard's buffer it holds a
// bounded number and drops keys typed past that. A held key's repeats are only taken
// while the game keeps up with them, so letting go of an arrow stops the walker at
// once instead of after a backlog of repeated steps.
class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 16;
  // A repeat is queued only while fewer keys than this wait.
  static constexpr std::size_t kRepeatRoom = 1;

  // Returns whether the key was kept.
  bool Push(const std::string& key, bool isRepeat);
  // The oldest key, "" if none waits.
  std::string Pop();
  bool Empty() const { return keys_.empty(); }
  std::size_t Size() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace halfstep
