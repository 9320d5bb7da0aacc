// The wall clock as the game reads it: seconds since local midnight.
#pragma once

#include <chrono>

namespace halfstep {

// Seconds from the local midnight before the given moment, with its fraction, in
// the time zone the process runs in (daylight saving included).
double SecondsSinceLocalMidnight(std::chrono::system_clock::time_point when);

}  // namespace halfstep
