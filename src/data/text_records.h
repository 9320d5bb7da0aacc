// The fixed-line text files: conversation lines (text.dat, 16 characters a record) and item
// descriptions (item.dsc, 32 characters a record; item i has records 2i and 2i + 1). Records
// count from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/bytes.h"

namespace halfstep {

inline constexpr const char* kTextFile = "gamedata/text.dat";
inline constexpr const char* kItemDescriptionFile = "gamedata/item.dsc";

template <std::size_t N>
struct TextRecord {
  static constexpr std::size_t kSize = N;

  FixedText<N> Text;

  void Encode(std::span<std::uint8_t, kSize> out) const { ByteWriter(out).Text(Text); }
  static TextRecord Decode(std::span<const std::uint8_t, kSize> in) {
    return TextRecord{ByteReader(in).Text<N>()};
  }
  bool operator==(const TextRecord&) const = default;
};

using SpeechLine = TextRecord<16>;
using DescriptionLine = TextRecord<32>;

// The records holding the two description lines of item i.
inline constexpr long FirstDescriptionRecord(int item) { return 2L * item; }
inline constexpr long SecondDescriptionRecord(int item) { return 2L * item + 1; }

}  // namespace halfstep
