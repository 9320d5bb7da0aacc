// Number-list sources (palette, learn table, chests, town links, people, chest boxes): numbers
// the game's reader accepts, kept exactly as written, so a number list goes from source to
// gamedata and back unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace halfstep {

struct NumberLine {
  int line = 0;
  std::vector<std::string> numbers;
  bool extra = false;  // numbers after the last whole record, written by dump
};

struct NumberSource {
  std::string file;
  std::vector<NumberLine> lines;

  std::vector<std::string> All() const;
};

// Numbers are separated by blanks or commas; '#' starts a comment; a line may begin with the
// word `extra`.
NumberSource ParseNumberSource(const std::string& file, std::string_view text, Diagnostics& diag);

// Every line but the `extra` ones at the end holds exactly `perRecord` numbers.
void RequireRecordLines(const NumberSource& source, int perRecord, Diagnostics& diag);

// The numbers of a gamedata number list, as written there; a token the game cannot read is a
// DataError naming `label`.
std::vector<std::string> ReadNumberTokens(const std::string& label, std::string_view text);

// The gamedata form: `perLine` numbers a line.
std::string WriteNumberList(const std::vector<std::string>& numbers, std::size_t perLine);

// The source form: `heading` (comment lines), then whole records of `perRecord` numbers a line,
// then leftovers on an `extra` line. `comment(k)` may give a comment for record k.
std::string WriteNumberSource(const std::string& heading, const std::vector<std::string>& numbers,
                              std::size_t perRecord,
                              std::string (*comment)(std::size_t record) = nullptr);

}  // namespace halfstep
