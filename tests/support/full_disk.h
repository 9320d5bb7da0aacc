// A disk that fills up: while one of these lives, no file of this process can grow beyond
// `bytes`, and a write past that fails as it would on a full disk (also for root, which no
// folder permission stops).
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace halfstep {

class FullDiskAt {
 public:
  explicit FullDiskAt(std::size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failing write, not a signal that kills
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDiskAt() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDiskAt(const FullDiskAt&) = delete;
  FullDiskAt& operator=(const FullDiskAt&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace halfstep
