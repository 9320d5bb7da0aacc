/*
 * Moves whole files between the disk and an in-memory map keyed by relative path. ReadTree fills
 * such a map and WriteTree puts one out under a root, each stopping with a runtime_error at the
 * first file it cannot open or write. FindFile and the text conversions work on memory alone.
 */
#include "file_set.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/gamedata_dir.h"

namespace halfstep {

namespace {

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

FileSet ReadTree(const std::filesystem::path& root) {
  // The error code keeps is_directory from throwing, so a missing root gets the message below.
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    throw std::runtime_error(root.string() + ": is not a directory");
  }
  FileSet files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().lexically_relative(root).generic_string();
    files[name] = ReadFile(entry.path());
  }
  return files;
}

void WriteTree(const FileSet& files, const std::filesystem::path& root) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::path path = root / name;
    // Empty when root is empty and the name has no folder: there is then nothing to make.
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
  }
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

const Bytes* FindFile(const FileSet& files, std::string_view name) {
  if (auto it = files.find(std::string(name)); it != files.end()) return &it->second;
  // Reached only without an exact match; of several names differing in case, the first in map
  // order wins.
  for (const auto& [key, bytes] : files) {
    if (SameIgnoringCase(key, name)) return &bytes;
  }
  return nullptr;
}

}  // namespace halfstep
