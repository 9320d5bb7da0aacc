// The headless host with a player in it: when the key script is used up and the game asks for
// a key, the player decides one, and every key it decides is recorded. Since the clock and the
// game are those of the headless host, replaying the recorded keys reproduces the game exactly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

namespace halfstep {

class AutoplayHost : public HeadlessHost {
 public:
  // Answers the next key text, or "" for a poll that finds no key.
  using Decide = std::function<std::string()>;

  explicit AutoplayHost(Decide decide);

  std::string PollKey() override;
  // Every key decided so far, in order ("" for an idle poll).
  const std::vector<std::string>& Recorded() const { return recorded_; }

 private:
  Decide decide_;
  std::vector<std::string> recorded_;
};

}  // namespace halfstep
