// The gamedata directory: where every data file lives. It is a folder on disk, or a set of files
// held in memory (for fuzzing and tests that never touch the disk); the game reads both alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halfstep {

// Files by their plain names ("item.BSV"); the same shape as the toolchain's file sets.
using MemoryFiles = std::map<std::string, std::vector<std::uint8_t>>;

class GamedataDir {
 public:
  explicit GamedataDir(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // Reads the files from memory; they must not change while a game reads them.
  explicit GamedataDir(std::shared_ptr<const MemoryFiles> files) : files_(std::move(files)) {}

  // The folder on disk; empty for files held in memory.
  const std::filesystem::path& Dir() const { return dir_; }

  // The game names its files "gamedata/item.BSV" or "gamedata\back.dat"; both separators mean
  // the same directory. A file that is not there under its exact name is also looked for with
  // the case of its letters ignored, so data copied from a case-blind file system still loads.
  std::filesystem::path Resolve(std::string_view gameName) const;

  // The whole file; a missing or unreadable file is a DataError naming it.
  std::vector<std::uint8_t> ReadAll(std::string_view gameName) const;
  std::string ReadText(std::string_view gameName) const;

  // Whether the file is there at all (a folder of its name does not count).
  bool Has(std::string_view gameName) const;
  // The file's length in bytes; a missing file is a DataError naming it.
  std::uint64_t Size(std::string_view gameName) const;

  // `size` bytes from `offset`; a file that ends before them is a DataError saying `what`.
  std::vector<std::uint8_t> ReadAt(std::string_view gameName, std::uint64_t offset,
                                   std::size_t size, const std::string& what) const;

  // Fixed-record files count records from 1.
  std::vector<std::uint8_t> ReadRecord(std::string_view gameName, std::size_t recordSize,
                                       long recordNumber) const;

 private:
  const std::vector<std::uint8_t>& MemoryFile(std::string_view gameName) const;

  std::filesystem::path dir_;
  std::shared_ptr<const MemoryFiles> files_;
};

// File names compared as a case-blind file system compares them.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// "gamedata\back.dat" -> "back.dat": the name of the file inside the directory.
std::string LocalName(std::string_view gameName);

// "gamedata/back.dat": how messages name a file, whichever separator the game used.
std::string FileLabel(std::string_view gameName);

}  // namespace halfstep
