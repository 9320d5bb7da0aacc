/*
 * Turns raw.txt lines into byte changes on the binary gamedata files, and writes such lines from
 * the difference of two file sets. ApplyRawPatches hands each non-empty line to ApplyLine, which
 * reports a bad line and returns, so the following lines are still applied. RawPatches emits a
 * file's size line before its byte lines, because ApplyLine refuses bytes beyond the file's
 * current end.
 */
#include "raw_patches.h"

#include <algorithm>

#include "gamedata_names.h"
#include "source_text.h"

namespace halfstep {

namespace {

constexpr std::size_t kBytesPerLine = 32;
// Differences at offsets 0 and 8 share one line, with the seven equal bytes between them written
// too; at 0 and 9 they get two lines.
constexpr std::size_t kJoinGap = 8;
constexpr long long kMaxSize = 64LL << 20;

bool IsBinaryGamedataFile(std::string_view name) {
  return std::find(kGamedataFiles.begin(), kGamedataFiles.end(), name) != kGamedataFiles.end() &&
         !IsNumberListFile(name);
}

// Appends to `bytes`, so "0aFF" adds 10 and 255. The digits are checked before std::stoi, which
// would accept a sign or a space and throw on letters such as "zz".
bool ParseHex(std::string_view text, Bytes& bytes) {
  if (text.empty() || text.size() % 2) return false;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto pair = std::string(text.substr(i, 2));
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
  }
  return true;
}

std::string Hex(const Bytes& bytes, std::size_t from, std::size_t to) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

void ApplyLine(const std::string& file, int line, const std::vector<Token>& tokens,
               Diagnostics& diag, FileSet& gamedata) {
  bool sizeLine = tokens.size() == 3 && tokens[1].text == "size";
  bool atLine = tokens.size() == 4 && tokens[1].text == "at";
  if (!sizeLine && !atLine) {
    diag.Error(file, line, "'FILE size N' or 'FILE at OFFSET HEX' is needed");
    return;
  }
  const std::string& name = tokens[0].text;
  if (!IsBinaryGamedataFile(name)) {
    diag.Error(file, line, "'" + name + "' is not a binary gamedata file");
    return;
  }
  Bytes& bytes = gamedata[name];
  auto number = ParseWhole(tokens[2].text);
  if (!number || *number < 0 || *number > kMaxSize) {
    diag.Error(file, line, "'" + tokens[2].text + "' is not a size or offset in bytes");
    return;
  }
  if (sizeLine) {
    bytes.resize(static_cast<std::size_t>(*number), 0);
    return;
  }
  Bytes patch;
  if (!ParseHex(tokens[3].text, patch)) {
    diag.Error(file, line, "'FILE at OFFSET HEX' needs pairs of hex digits");
    return;
  }
  auto at = static_cast<std::size_t>(*number);
  // `patch` is never empty here and the offset is at most kMaxSize, so the sum cannot wrap and the
  // copy stays inside the file.
  if (at + patch.size() > bytes.size()) {
    diag.Error(
        file, line,
        "the bytes run past the end of " + name + " (" + std::to_string(bytes.size()) + " bytes)");
    return;
  }
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void ApplyRawPatches(const std::string& file, std::string_view text, Diagnostics& diag,
                     FileSet& gamedata) {
  for (const SourceLine& line : SplitLines(text)) {
    std::string error;
    auto tokens = Tokenize(line.text, error);
    if (!tokens) {
      diag.Error(file, line.number, error);
    } else if (!tokens->empty()) {
      ApplyLine(file, line.number, *tokens, diag, gamedata);
    }
  }
}

std::string RawPatches(const FileSet& built, const FileSet& wanted) {
  std::string out;
  for (std::string_view name : kGamedataFiles) {
    if (IsNumberListFile(name)) continue;
    const Bytes* have = FindFile(built, name);
    const Bytes* want = FindFile(wanted, name);
    if (!want) continue;
    Bytes base = have ? *have : Bytes{};
    std::string file(name);
    // Resizing the base as ApplyLine will leaves only real differences: 01 02 against 01 02 00 05
    // gives "size 4" and then "at 3 05".
    if (base.size() != want->size()) {
      out += file + " size " + std::to_string(want->size()) + "\n";
      base.resize(want->size(), 0);
    }
    std::size_t i = 0;
    while (i < want->size()) {
      if (base[i] == (*want)[i]) {
        ++i;
        continue;
      }
      // The scan looks ahead past equal bytes, but the line ends at lastDiff. With differences at
      // 10, 15 and 40, the first line covers 10 to 15.
      std::size_t end = i + 1, lastDiff = i;
      while (end < want->size() && end - i < kBytesPerLine && end - lastDiff <= kJoinGap) {
        if (base[end] != (*want)[end]) lastDiff = end;
        ++end;
      }
      out += file + " at " + std::to_string(i) + " " + Hex(*want, i, lastDiff + 1) + "\n";
      i = lastDiff + 1;
    }
  }
  if (out.empty()) return out;
  return "# Bytes of the gamedata that the other sources do not describe, written by dump.\n" + out;
}

}  // namespace halfstep
