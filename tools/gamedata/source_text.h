// The lexical rules every source shares: lines, comments, quoted texts and whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.h"
#include "diagnostics.h"

namespace halfstep {

struct SourceLine {
  int number = 0;         // from 1
  std::string_view text;  // without its line end
};

// The lines of a text; "\r\n" and "\n" both end a line.
std::vector<SourceLine> SplitLines(std::string_view text);

// True for a line of blanks only, or of blanks and then a comment.
bool IsBlankOrComment(std::string_view line);

// The number of characters before the first blank (the cells of a grid row).
std::size_t LeadingRun(std::string_view line);

// True when the rest of a grid row after its cells is blanks and at most a comment.
bool RestIsComment(std::string_view rest);

struct Token {
  enum class Kind { kWord, kText, kColon };
  Kind kind = Kind::kWord;
  std::string text;     // a quoted text with its escapes resolved, or the word itself
  int column = 0;       // from 1
  bool joined = false;  // a text written straight after a word ("name=" then "Slime")
};

// Splits a record line into words, quoted texts and colons. '#' outside a quoted text starts a
// comment. A text is written "..." with \" for a quote, \\ for a backslash and \xNN for any
// character code. On a bad line, `error` says what is wrong and nothing is returned.
std::optional<std::vector<Token>> Tokenize(std::string_view line, std::string& error);

// A quoted text for a source: printable characters as they are, the rest as escapes.
std::string Quote(std::string_view text);

// 'text' in single quotes, for messages.
std::string InQuotes(std::string_view text);

// An optionally signed whole number in decimal.
std::optional<long long> ParseWhole(std::string_view text);

// Reads the fields of one record line in order, reporting the first problem with the file,
// the line and the field's name. After a problem every further read fails.
class FieldReader {
 public:
  FieldReader(const std::vector<Token>& tokens, const std::string& file, int line,
              Diagnostics& diag);

  bool Ok() const { return ok_; }
  bool AtEnd() const { return next_ >= tokens_.size(); }
  const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[next_]; }

  std::optional<long long> Whole(const std::string& what, long long least, long long most);
  std::optional<std::int16_t> Int16(const std::string& what);
  std::optional<std::int32_t> Int32(const std::string& what);
  std::optional<std::string> Text(const std::string& what, std::size_t width);
  bool Colon(const std::string& where);
  // Reports that the line goes on after its last field.
  bool End();
  void Fail(const std::string& message);
  // The next token whatever it is; nothing (and a reported problem) at the end of the line.
  const Token* Next(const std::string& what);

  template <std::size_t N>
  std::optional<FixedText<N>> Fixed(const std::string& what) {
    auto text = Text(what, N);
    if (!text) return std::nullopt;
    return FixedText<N>(*text);
  }

 private:
  const std::vector<Token>& tokens_;
  std::string file_;
  int line_;
  Diagnostics& diag_;
  std::size_t next_ = 0;
  bool ok_ = true;
};

// Checks a text against its fixed field; reports and answers false when it is longer.
bool FitsField(std::string_view text, std::size_t width, const std::string& what,
               std::string& problem);

}  // namespace halfstep
