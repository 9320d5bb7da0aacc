// Number-list text files: numbers separated by commas, blanks or line ends, read one at a time.
// Nothing looks for the end of the file; a reader takes exactly the numbers it needs, and
// asking for one more than the file holds is a DataError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halfstep {

class NumberList {
 public:
  NumberList(std::string label, std::string text)
      : label_(std::move(label)), text_(std::move(text)) {}

  double Next();
  // A number stored into an integer: rounded to the nearest whole number, ties to even.
  std::int16_t NextInt();
  // The next number, or nothing at the end of the file (for tools that read whole files).
  std::optional<double> TryNext();
  // The next number's text as written, or nothing at the end (lets tools keep it unchanged).
  std::optional<std::string_view> TryNextToken();

  std::size_t NumbersRead() const { return count_; }
  const std::string& Label() const { return label_; }

 private:
  std::string label_;
  std::string text_;
  std::size_t position_ = 0;
  std::size_t count_ = 0;
};

// Parses one number as the game's reader does: optional sign, digits, optional decimal point
// and fraction, optional exponent. Nothing for anything else.
std::optional<double> ParseNumber(std::string_view token);

}  // namespace halfstep
