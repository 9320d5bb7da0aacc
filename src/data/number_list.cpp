/*
 * Cuts text into tokens at separators and turns them into numbers, moving one position forward
 * through the text. Next and NextInt build on TryNext, which builds on TryNextToken; they differ
 * in what they return and in whether the end is an error.
 */
#include "data/number_list.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "data/data_error.h"
#include "data/rounding.h"

namespace halfstep {

namespace {

// A DOS end-of-file mark (Ctrl-Z) is treated like a blank.
bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1a' || c == '\f' ||
         c == '\v';
}

}  // namespace

// Checks the token's form by hand and leaves only the value to strtod, which alone would also
// accept "inf" or "0x10" and ignore trailing characters.
std::optional<double> ParseNumber(std::string_view token) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
    return i - start;
  };
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  std::size_t whole = digits();
  std::size_t fraction = 0;
  if (i < token.size() && token[i] == '.') {
    ++i;
    fraction = digits();
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (whole + fraction == 0) return std::nullopt;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != token.size()) return std::nullopt;
  std::string copy(token);
  double value = std::strtod(copy.c_str(), nullptr);
  // A well-formed number can still overflow, as "1e999" does.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// A run of separators counts as one, so "1,,2" holds two tokens. The view points into the list's
// own text and must not outlive it.
std::optional<std::string_view> NumberList::TryNextToken() {
  while (position_ < text_.size() && IsSeparator(text_[position_])) ++position_;
  if (position_ >= text_.size()) return std::nullopt;
  std::size_t start = position_;
  while (position_ < text_.size() && !IsSeparator(text_[position_])) ++position_;
  return std::string_view(text_).substr(start, position_ - start);
}

std::optional<double> NumberList::TryNext() {
  auto token = TryNextToken();
  if (!token) return std::nullopt;
  auto value = ParseNumber(*token);
  if (!value) {
    throw DataError(label_, "number " + std::to_string(count_ + 1) + " is not a number: '" +
                                std::string(token->substr(0, 20)) + "'");
  }
  ++count_;
  return value;
}

double NumberList::Next() {
  auto value = TryNext();
  if (!value) {
    throw DataError(label_, "ends after " + std::to_string(count_) + " numbers; more were needed");
  }
  return *value;
}

std::int16_t NumberList::NextInt() { return RoundToInt16(Next()); }

}  // namespace halfstep
