/*
 * Adds up the local hour, minute and second, then the fraction: 01:02:03.5 gives 3723.5.
 */
#include "host/sdl/local_clock.h"

#include <ctime>

namespace halfstep {

double SecondsSinceLocalMidnight(std::chrono::system_clock::time_point when) {
  using std::chrono::duration;
  using std::chrono::floor;
  using std::chrono::seconds;
  // Flooring, unlike truncation, keeps the fraction from going negative for moments before the
  // epoch.
  const auto wholeSeconds = floor<seconds>(when);
  const std::time_t stamp = std::chrono::system_clock::to_time_t(wholeSeconds);
  std::tm local{};
  // localtime_r rather than localtime: no shared static buffer.
  if (!localtime_r(&stamp, &local)) return 0.0;
  const double fraction = duration<double>(when - wholeSeconds).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace halfstep
