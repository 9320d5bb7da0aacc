// The two ways the game turns a real into a whole number.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace halfstep {

// A real stored into an integer: nearest whole number, ties to the even one. Values beyond the
// 16-bit range saturate rather than wrap.
inline std::int16_t RoundToInt16(double value) {
  double rounded = std::nearbyint(value);     // the default rounding mode is ties-to-even
  if (!(rounded >= -32768.0)) return -32768;  // also catches NaN
  if (rounded > 32767.0) return 32767;
  return static_cast<std::int16_t>(rounded);
}

inline std::int32_t RoundToInt32(double value) {
  double rounded = std::nearbyint(value);
  if (!(rounded >= -2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  if (rounded > 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// INT: toward minus infinity.
inline int Int(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace halfstep
