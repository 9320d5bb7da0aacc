// Sets of files held in memory: a gamedata directory (files by their name, "item.BSV") or a
// source tree (files by their path below its root with '/' separators, "maps/outdoor.txt").
// Building, checking and dumping work on these, so tests and fuzzers never touch the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace halfstep {

using Bytes = std::vector<std::uint8_t>;
using FileSet = std::map<std::string, Bytes>;

// Every regular file below `root`, recursively. An unreadable root is a std::runtime_error.
FileSet ReadTree(const std::filesystem::path& root);
// Writes every file below `root`, making folders as needed; other files there are left alone.
void WriteTree(const FileSet& files, const std::filesystem::path& root);

std::string AsText(const Bytes& bytes);
Bytes AsBytes(std::string_view text);

// A file looked up by its exact name, then with the case of its letters ignored (the game's
// names mix cases: "item.BSV", "magic.bsv").
const Bytes* FindFile(const FileSet& files, std::string_view name);

}  // namespace halfstep
