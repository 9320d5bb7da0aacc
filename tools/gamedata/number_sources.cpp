/*
 * Carries lists of numbers between commented sources and plain gamedata lists as text. Each token
 * is tested with ParseNumber but stored in its own spelling, so nothing is reformatted on the way.
 * ParseNumberSource gives lines that RequireRecordLines can check and All flattens for
 * WriteNumberList; ReadNumberTokens and WriteNumberSource serve the opposite direction. Mistakes
 * in a source go to Diagnostics with their line, while a bad gamedata token throws DataError.
 */
#include "number_sources.h"

#include <algorithm>

#include "data/data_error.h"
#include "data/number_list.h"
#include "source_text.h"

namespace halfstep {

namespace {

// Splits the part of a line before its comment at blanks and commas.
std::vector<std::string_view> Words(std::string_view line) {
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  // The words are views into the caller's text and must not outlive it. Separators in a row count
  // as one, so `1, 2,,3` gives three words.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == ',') {
      ++i;
      continue;
    }
    std::size_t end = line.find_first_of(" ,", i);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Joins the lines in file order, `extra` ones included, so leftovers return to the end of the
// list.
std::vector<std::string> NumberSource::All() const {
  std::vector<std::string> all;
  for (const auto& line : lines) all.insert(all.end(), line.numbers.begin(), line.numbers.end());
  return all;
}

NumberSource ParseNumberSource(const std::string& file, std::string_view text, Diagnostics& diag) {
  NumberSource source{file, {}};
  for (const SourceLine& line : SplitLines(text)) {
    // Words does not split at tabs, so a line with one is refused, even if the tab is in a
    // comment.
    if (line.text.find('\t') != std::string_view::npos) {
      diag.Error(file, line.number, "a tab; the sources use blanks");
      continue;
    }
    auto words = Words(line.text);
    if (words.empty()) continue;
    NumberLine numbers{line.number, {}, false};
    std::size_t first = 0;
    if (words[0] == "extra") {
      numbers.extra = true;
      first = 1;
    }
    bool good = true;
    for (std::size_t i = first; i < words.size() && good; ++i) {
      if (!ParseNumber(words[i])) {
        diag.Error(file, line.number, InQuotes(words[i]) + " is not a number");
        good = false;
      }
      numbers.numbers.emplace_back(words[i]);
    }
    // A line with a bad number is dropped whole, so no later check sees a shortened record.
    if (good) source.lines.push_back(std::move(numbers));
  }
  return source;
}

void RequireRecordLines(const NumberSource& source, int perRecord, Diagnostics& diag) {
  bool extraSeen = false;
  for (const auto& line : source.lines) {
    if (line.extra) {
      extraSeen = true;
      continue;
    }
    // All keeps the line order, so a record after an extra would be shifted off its record
    // boundary.
    if (extraSeen) {
      diag.Error(source.file, line.line, "a record after an 'extra' line; extras come last");
    } else if (static_cast<int>(line.numbers.size()) != perRecord) {
      diag.Error(source.file, line.line,
                 "a record is " + std::to_string(perRecord) +
                     " numbers on one line; this line has " + std::to_string(line.numbers.size()));
    }
  }
}

std::vector<std::string> ReadNumberTokens(const std::string& label, std::string_view text) {
  NumberList list(label, std::string(text));
  std::vector<std::string> tokens;
  while (auto token = list.TryNextToken()) {
    if (!ParseNumber(*token)) {
      throw DataError(label, "number " + std::to_string(tokens.size() + 1) + " is not a number: '" +
                                 std::string(token->substr(0, 20)) + "'");
    }
    tokens.emplace_back(*token);
  }
  return tokens;
}

std::string WriteNumberList(const std::vector<std::string>& numbers, std::size_t perLine) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    out += numbers[i];
    // Ends a line after every `perLine` numbers and after the last one. `perLine` must not be 0,
    // and an empty list gives an empty string.
    out += (i + 1) % perLine == 0 || i + 1 == numbers.size() ? "\n" : " ";
  }
  return out;
}

std::string WriteNumberSource(const std::string& heading, const std::vector<std::string>& numbers,
                              std::size_t perRecord, std::string (*comment)(std::size_t record)) {
  std::string out = heading;
  std::size_t width = 1;
  for (const auto& n : numbers) width = std::max(width, n.size());
  // Rounds down to whole records: 23 numbers at 5 a record give 20, and the last 3 go on the
  // `extra` line. `perRecord` must not be 0.
  std::size_t whole = numbers.size() / perRecord * perRecord;
  for (std::size_t i = 0; i < whole; i += perRecord) {
    std::string line;
    for (std::size_t k = 0; k < perRecord; ++k) {
      if (k) line += ' ';
      line += Padded(numbers[i + k], width);
    }
    if (comment) line += "  # " + comment(i / perRecord);
    out += line + "\n";
  }
  if (whole < numbers.size()) {
    out += "extra";
    for (std::size_t i = whole; i < numbers.size(); ++i) out += " " + numbers[i];
    out += "\n";
  }
  return out;
}

}  // namespace halfstep
