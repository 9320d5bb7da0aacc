// The store files: greetings (storeyap.dat) and stocks (storemod.dat), one record per store
// number, counting from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/bytes.h"

namespace halfstep {

inline constexpr const char* kStoreGreetingFile = "gamedata/storeyap.dat";
inline constexpr const char* kStoreStockFile = "gamedata/storemod.dat";
inline constexpr int kStockSlots = 7;

struct StoreGreeting {
  static constexpr std::size_t kSize = 73;

  FixedText<19> Heading;
  std::array<FixedText<18>, 3> Greeting;

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static StoreGreeting Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const StoreGreeting&) const = default;
};

struct StoreStock {
  static constexpr std::size_t kSize = 48;

  FixedText<28> Title;
  std::int16_t FrameColour = 0;                   // the base colour of the store's frame
  std::int16_t FrameStep = 0;                     // the colour step between its outlines
  std::array<std::int16_t, kStockSlots> Items{};  // entries beyond StockCount are not shown
  std::int16_t StockCount = 0;                    // 1..7

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static StoreStock Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const StoreStock&) const = default;
};

}  // namespace halfstep
