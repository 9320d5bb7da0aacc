// The game's one random generator: reals drawn uniformly from [0, 1).
#pragma once

#include <bit>
#include <cstdint>
#include <random>

namespace halfstep {

class Chance {
 public:
  void SeedRandom(double seed) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
    generator_.seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
  }
  // 24 random bits make a float in [0, 1) exactly, with no rounding up to 1.
  float Random() { return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f); }
  // A whole number from `first` to `first + count - 1`: first + INT(Random x count).
  int Whole(int first, int count) {
    return first + static_cast<int>(static_cast<double>(Random()) * count);
  }

 private:
  std::mt19937 generator_{12345u};
};

}  // namespace halfstep
