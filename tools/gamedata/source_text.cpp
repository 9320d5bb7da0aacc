/*
 * Splits source text into lines and tokens and reads typed fields from them. Tokenize yields
 * words, colons and quoted texts with their escapes already resolved, and FieldReader walks
 * through that list in order. The first failure in a line is reported and stops the reader, so
 * callers can read several fields in a row and test the outcome once at the end. Quote is the
 * counterpart for writing: what it produces, ReadQuoted turns back into the same bytes.
 */
#include "source_text.h"

#include <cctype>
#include <charconv>

namespace halfstep {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // toupper needs the unsigned cast, since a negative char is not a valid argument. Lower-case
  // digits are accepted, though Quote writes upper-case ones.
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the quoted text starting at line[start] (the opening quote); `end` is past the closing one.
bool ReadQuoted(std::string_view line, std::size_t start, std::string& text, std::size_t& end,
                std::string& error) {
  std::size_t i = start + 1;
  while (i < line.size()) {
    // Unsigned, so that bytes above 127 fail the range test below and are not seen as negative
    // numbers.
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '"') {
      end = i + 1;
      return true;
    }
    if (c == '\\') {
      // A backslash as the last character leaves the loop and is reported as a text that is not
      // closed.
      if (i + 1 >= line.size()) break;
      char e = line[i + 1];
      if (e == '"' || e == '\\') {
        text += e;
        i += 2;
        continue;
      }
      // Both digits must lie inside the line before they are looked at. For \x41 the result is 4 *
      // 16 + 1 = 65, and the position moves on by four characters.
      if (e == 'x' && i + 3 < line.size() && HexValue(line[i + 2]) >= 0 &&
          HexValue(line[i + 3]) >= 0) {
        text += static_cast<char>(HexValue(line[i + 2]) * 16 + HexValue(line[i + 3]));
        i += 4;
        continue;
      }
      error = "column " + std::to_string(i + 1) + ": unknown escape; use \\\", \\\\ or \\xNN";
      return false;
    }
    if (c < 32 || c > 126) {
      error = "column " + std::to_string(i + 1) +
              ": only printable ASCII may stand in a text; write other codes as \\xNN";
      return false;
    }
    text += static_cast<char>(c);
    ++i;
  }
  error = "column " + std::to_string(start + 1) + ": the quoted text is not closed";
  return false;
}

}  // namespace

std::vector<SourceLine> SplitLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 1;
  std::size_t start = 0;
  // A line break at the very end starts no further line: "a\nb\n" gives two lines. Empty lines in
  // between are kept, so the numbers match those in an editor.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line =
        text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    // Lines that end in CR LF thus read the same as lines that end in LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    start = next;
  }
  return lines;
}

bool IsBlankOrComment(std::string_view line) {
  // Only blanks are skipped; a line that holds just a tab is neither blank nor a comment.
  std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos || line[first] == '#';
}

// Length of the text before the first blank or tab: 2 for "ab cd", 0 for a line that starts with a
// blank, and the whole length if there is neither.
std::size_t LeadingRun(std::string_view line) {
  std::size_t n = line.find_first_of(" \t");
  return n == std::string_view::npos ? line.size() : n;
}

bool RestIsComment(std::string_view rest) {
  if (rest.empty()) return true;
  // A comment must be set off by a blank: " # note" passes, "# note" directly after the previous
  // text does not.
  return rest.front() == ' ' && IsBlankOrComment(rest);
}

std::optional<std::vector<Token>> Tokenize(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (c == '\t') {
      error = "column " + std::to_string(i + 1) + ": a tab; the sources use blanks";
      return std::nullopt;
    }
    // Quoted texts are consumed whole further down, so a '#' inside one never gets here. Elsewhere
    // it starts a comment even right after a word.
    if (c == '#') break;
    Token token;
    token.column = static_cast<int>(i) + 1;
    if (c == '"') {
      token.kind = Token::Kind::kText;
      // Records that no blank stands before the quote, which is how a reader tells name="Bat" from
      // name= "Bat".
      token.joined = i > 0 && line[i - 1] != ' ';
      // The start is passed by value and the end by reference, so i can serve as both; it ends up
      // past the closing quote.
      if (!ReadQuoted(line, i, token.text, i, error)) return std::nullopt;
    } else if (c == ':') {
      token.kind = Token::Kind::kColon;
      token.text = ":";
      ++i;
    } else {
      // The current character is none of these separators, so the word has at least one character
      // and the loop moves on.
      std::size_t end = line.find_first_of(" \t\":#", i);
      if (end == std::string_view::npos) end = line.size();
      token.text = std::string(line.substr(i, end - i));
      i = end;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c >= 32 && c <= 126) {
      out += ch;
    } else {
      out += "\\x";
      // The high and low four bits each pick a digit: byte 200 gives 12 and 8, written \xC8.
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    }
  }
  return out + "\"";
}

// Escapes nothing, unlike Quote, so the result is not meant to be read back by ReadQuoted.
std::string InQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
  return out;
}

std::optional<long long> ParseWhole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  // A lone sign is no number. Nineteen characters, the sign included, are the most that is tried;
  // a 19-digit value too large for long long is caught by from_chars.
  if (start == text.size() || text.size() > 19) return std::nullopt;
  long long value = 0;
  auto [end, problem] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  // The end must be reached as well, since from_chars stops quietly at the first character it
  // cannot use: "12x" would otherwise pass as 12.
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return text[0] == '-' ? -value : value;
}

bool FitsField(std::string_view text, std::size_t width, const std::string& what,
               std::string& problem) {
  // The length is that of the text after its escapes are resolved, so \x41 counts as one
  // character.
  if (text.size() <= width) return true;
  problem = what + " " + Quote(text) + " has " + std::to_string(text.size()) +
            " characters; the field holds " + std::to_string(width);
  return false;
}

FieldReader::FieldReader(const std::vector<Token>& tokens, const std::string& file, int line,
                         Diagnostics& diag)
    : tokens_(tokens), file_(file), line_(line), diag_(diag) {}

void FieldReader::Fail(const std::string& message) {
  // Only the first failure is reported; later ones would mostly follow from it. The flag is not
  // set back here, and Next gives out nothing once it is down.
  if (ok_) diag_.Error(file_, line_, message);
  ok_ = false;
}

const Token* FieldReader::Next(const std::string& what) {
  if (!ok_) return nullptr;
  if (AtEnd()) {
    Fail("the line ends before its " + what);
    return nullptr;
  }
  // Steps past the token even if the caller then rejects its kind; that rejection goes through
  // Fail, so nothing more is read.
  return &tokens_[next_++];
}

std::optional<long long> FieldReader::Whole(const std::string& what, long long least,
                                            long long most) {
  const Token* token = Next(what);
  if (!token) return std::nullopt;
  // A quoted number is refused: "12" in quotes is a text token, not a word. Both bounds tested
  // below are inclusive.
  auto value = token->kind == Token::Kind::kWord ? ParseWhole(token->text) : std::nullopt;
  if (!value) {
    Fail(what + ": '" + token->text + "' is not a whole number");
    return std::nullopt;
  }
  if (*value < least || *value > most) {
    Fail(what + " " + token->text + " is outside " + std::to_string(least) + ".." +
         std::to_string(most));
    return std::nullopt;
  }
  return value;
}

std::optional<std::int16_t> FieldReader::Int16(const std::string& what) {
  // The range is checked before the cast, so the narrowing cannot change the value.
  auto value = Whole(what, -32768, 32767);
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

std::optional<std::int32_t> FieldReader::Int32(const std::string& what) {
  auto value = Whole(what, -2147483648LL, 2147483647LL);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::string> FieldReader::Text(const std::string& what, std::size_t width) {
  const Token* token = Next(what);
  if (!token) return std::nullopt;
  if (token->kind != Token::Kind::kText) {
    Fail(what + ": a quoted text is needed, not '" + token->text + "'");
    return std::nullopt;
  }
  std::string problem;
  if (!FitsField(token->text, width, what, problem)) {
    Fail(problem);
    return std::nullopt;
  }
  return token->text;
}

bool FieldReader::Colon(const std::string& where) {
  const Token* token = Next("':' " + where);
  if (!token) return false;
  if (token->kind != Token::Kind::kColon) {
    Fail("':' is needed " + where + ", not '" + token->text + "'");
    return false;
  }
  return true;
}

// Belongs after the last field. False means that a message has already been reported, either by an
// earlier read or here for a surplus token.
bool FieldReader::End() {
  if (!ok_) return false;
  if (!AtEnd()) {
    Fail("unexpected '" + tokens_[next_].text + "' after the last field");
    return false;
  }
  return true;
}

}  // namespace halfstep
