/*
 * Applies the limits when a key is pushed: a fresh key needs fewer than 16 waiting, a repeat needs
 * an empty queue.
 */
#include "host/sdl/key_queue.h"

#include <utility>

namespace halfstep {

bool KeyQueue::Push(const std::string& key, bool isRepeat) {
  const std::size_t limit = isRepeat ? kRepeatRoom : kCapacity;
  if (key.empty() || keys_.size() >= limit) return false;
  keys_.push_back(key);
  return true;
}

std::string KeyQueue::Pop() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace halfstep
