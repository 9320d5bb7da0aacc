/*
 * Decides a key just when the script runs dry, and records it before the base host plays it.
 */
#include "app/autoplay/autoplay_host.h"

#include <utility>

namespace halfstep {

AutoplayHost::AutoplayHost(Decide decide) : HeadlessHost({}), decide_(std::move(decide)) {}

std::string AutoplayHost::PollKey() {
  if (KeysLeft() == 0) {
    std::string key = decide_();
    recorded_.push_back(key);
    AddKeys({key});
  }
  return HeadlessHost::PollKey();
}

}  // namespace halfstep
