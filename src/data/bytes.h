// Little-endian fields at fixed offsets, as every record and data file stores them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace halfstep {

// A fixed-length text field, padded with blanks.
template <std::size_t N>
struct FixedText {
  std::array<char, N> chars;

  FixedText() { chars.fill(' '); }
  explicit FixedText(std::string_view text) { Set(text); }

  // Longer text is cut to the field, shorter text padded with blanks.
  void Set(std::string_view text) {
    chars.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), chars.begin());
  }
  // All N characters, trailing blanks included.
  std::string Full() const { return std::string(chars.begin(), chars.end()); }
  // Without its trailing blanks, as messages print names.
  std::string Trimmed() const {
    std::string text = Full();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  bool operator==(const FixedText&) const = default;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int16_t I16() {
    std::uint16_t v = static_cast<std::uint16_t>(Byte() | (Byte() << 8));
    return static_cast<std::int16_t>(v);
  }
  std::int32_t I32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  float F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(I32())); }
  template <std::size_t N>
  FixedText<N> Text() {
    FixedText<N> text;
    for (auto& c : text.chars) c = static_cast<char>(Byte());
    return text;
  }
  template <std::size_t N>
  void I16s(std::array<std::int16_t, N>& values) {
    for (auto& v : values) v = I16();
  }
  void Skip(std::size_t n) { position_ += n; }
  std::size_t Position() const { return position_; }

 private:
  // Reading past the end gives zeros: callers check sizes first, this only keeps memory safe.
  std::uint8_t Byte() { return position_ < bytes_.size() ? bytes_[position_++] : (++position_, 0); }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

class ByteWriter {
 public:
  explicit ByteWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

  void I16(std::int16_t value) {
    auto v = static_cast<std::uint16_t>(value);
    Byte(v & 0xFF);
    Byte(v >> 8);
  }
  void I32(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte((v >> (8 * i)) & 0xFF);
  }
  void F32(float value) { I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }
  template <std::size_t N>
  void Text(const FixedText<N>& text) {
    for (char c : text.chars) Byte(static_cast<std::uint8_t>(c));
  }
  template <std::size_t N>
  void I16s(const std::array<std::int16_t, N>& values) {
    for (auto v : values) I16(v);
  }
  void Skip(std::size_t n) { position_ += n; }
  std::size_t Position() const { return position_; }

 private:
  void Byte(unsigned value) {
    if (position_ < bytes_.size()) bytes_[position_] = static_cast<std::uint8_t>(value);
    ++position_;
  }

  std::span<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace halfstep
