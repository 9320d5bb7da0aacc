// Timings for the window benchmark (bench/window_bench.py): when each frame reached the window,
// and how long the oldest key it answers had waited since it came in. Kept only when the
// environment variable HALFSTEP_PRESENT_LOG names a file; written when the window closes.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace halfstep {

class PresentLog {
 public:
  // Null unless HALFSTEP_PRESENT_LOG is set.
  static std::unique_ptr<PresentLog> FromEnvironment();

  explicit PresentLog(std::filesystem::path path);
  // Writes the file: a line "frame T" for every frame shown and "key T WAITED" for every frame
  // that answered keys, T in seconds of the system's monotonic clock.
  ~PresentLog();
  PresentLog(const PresentLog&) = delete;
  PresentLog& operator=(const PresentLog&) = delete;

  // Each call follows the key queue: a key kept in it, a key the game took out of it.
  void KeyQueued();
  void KeyTaken();
  void FramePresented();

 private:
  struct Answer {
    double shownAt;
    double waited;
  };

  std::filesystem::path path_;
  std::deque<double> queuedAt_;
  std::optional<double> oldestTakenAt_;
  std::vector<double> frames_;
  std::vector<Answer> answers_;
};

}  // namespace halfstep
