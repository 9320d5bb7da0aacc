/*
 * Turns the names the game uses for its data into bytes, taken from a folder on disk or from files
 * held in memory. A name is cut to its last part, matched exactly and, failing that, matched with
 * case ignored. ReadRecord works out an offset and hands it to ReadAt, which checks the span
 * against the file's length before copying a byte. Wherever the memory set is present it is used
 * first and the disk is left alone. Failed reads leave as a DataError labelled with the file.
 */
#include "data/gamedata_dir.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include "data/data_error.h"

namespace halfstep {

namespace {

// Only a regular file is data: a directory of the same name opens, but every read of it fails.
std::ifstream OpenRegularFile(const std::filesystem::path& path, const std::string& label) {
  // With an error_code these queries answer false instead of throwing, so a path that cannot be
  // examined ends up as a DataError too. Existence is asked first so that a folder gets its own
  // message.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) throw DataError(label, "is missing");
  if (!std::filesystem::is_regular_file(path, error)) throw DataError(label, "is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(label, "cannot be read");
  return in;
}

const std::vector<std::uint8_t>* FindMemoryFile(const MemoryFiles& files,
                                                std::string_view gameName) {
  std::string local = LocalName(gameName);
  // The exact name wins over the loop. In the loop the first match in map order wins: asked for
  // "a.dat" with "A.DAT" and "A.dat" held, it gives "A.DAT". The pointer refers into the map and
  // lasts only as long as its entry.
  if (auto exact = files.find(local); exact != files.end()) return &exact->second;
  for (const auto& [name, bytes] : files) {
    if (SameIgnoringCase(name, local)) return &bytes;
  }
  return nullptr;
}

void CheckSpan(const std::string& label, std::uint64_t length, std::uint64_t offset,
               std::size_t size, const std::string& what) {
  // The order matters: once offset is known not to exceed length, the subtraction cannot wrap,
  // whereas offset + size could. With length 100, offset 96 and size 8, only 4 bytes remain and
  // the check throws.
  if (offset > length || length - offset < size) {
    throw DataError(
        label, what + " lies beyond the end of the file (" + std::to_string(length) + " bytes)");
  }
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads as many characters from b as a
  // holds. The casts are needed because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string LocalName(std::string_view gameName) {
  std::string name(gameName);
  std::replace(name.begin(), name.end(), '\\', '/');
  // With backslashes already turned, one search finds the last separator of either kind. A name
  // without one is kept whole; a name ending in one becomes empty.
  if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  return name;
}

std::string FileLabel(std::string_view gameName) { return "gamedata/" + LocalName(gameName); }

std::filesystem::path GamedataDir::Resolve(std::string_view gameName) const {
  std::string local = LocalName(gameName);
  std::filesystem::path exact = dir_ / local;
  std::error_code error;
  // For files in memory this returns before the folder is scanned; dir_ is empty then, so the path
  // is just the local name.
  if (files_ || std::filesystem::exists(exact, error)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
    if (SameIgnoringCase(entry.path().filename().string(), local)) return entry.path();
  }
  // With no match the exact path still goes back, so that the caller's own open or query finds it
  // missing.
  return exact;
}

const std::vector<std::uint8_t>& GamedataDir::MemoryFile(std::string_view gameName) const {
  const std::vector<std::uint8_t>* bytes = FindMemoryFile(*files_, gameName);
  if (!bytes) throw DataError(FileLabel(gameName), "is missing");
  return *bytes;
}

std::vector<std::uint8_t> GamedataDir::ReadAll(std::string_view gameName) const {
  if (files_) return MemoryFile(gameName);
  std::ifstream in = OpenRegularFile(Resolve(gameName), FileLabel(gameName));
  std::vector<std::uint8_t> bytes;
  std::array<char, 65536> buffer;
  // istream::read turns a failing read into a state; a stream iterator would throw instead.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // count. A file of 150000 bytes arrives as 65536, 65536 and 18928; an empty one gives an empty
    // vector.
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + in.gcount());
  }
  // Only bad() marks an error here, since reaching the end sets the fail state as well.
  if (in.bad()) throw DataError(FileLabel(gameName), "could not be read");
  return bytes;
}

std::string GamedataDir::ReadText(std::string_view gameName) const {
  auto bytes = ReadAll(gameName);
  return std::string(bytes.begin(), bytes.end());
}

bool GamedataDir::Has(std::string_view gameName) const {
  if (files_) return FindMemoryFile(*files_, gameName) != nullptr;
  std::error_code error;
  return std::filesystem::is_regular_file(Resolve(gameName), error);
}

std::uint64_t GamedataDir::Size(std::string_view gameName) const {
  if (files_) return MemoryFile(gameName).size();
  std::filesystem::path path = Resolve(gameName);
  // The stream is dropped at once; the call is made for its exceptions.
  OpenRegularFile(path, FileLabel(gameName));
  std::error_code error;
  auto length = static_cast<std::uint64_t>(std::filesystem::file_size(path, error));
  if (error) throw DataError(FileLabel(gameName), "could not be read");
  return length;
}

std::vector<std::uint8_t> GamedataDir::ReadAt(std::string_view gameName, std::uint64_t offset,
                                              std::size_t size, const std::string& what) const {
  const std::string label = FileLabel(gameName);
  if (files_) {
    const std::vector<std::uint8_t>& file = MemoryFile(gameName);
    CheckSpan(label, file.size(), offset, size, what);
    auto from = file.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::vector<std::uint8_t>(from, from + static_cast<std::ptrdiff_t>(size));
  }
  std::filesystem::path path = Resolve(gameName);
  std::ifstream in = OpenRegularFile(path, label);
  std::error_code error;
  auto length = static_cast<std::uint64_t>(std::filesystem::file_size(path, error));
  if (error) throw DataError(label, "could not be read");
  CheckSpan(label, length, offset, size, what);
  std::vector<std::uint8_t> bytes(size);
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A read that delivers fewer than size bytes sets the fail state, which catches a file that
  // shrank after its length was taken.
  if (!in) throw DataError(label, "could not be read");
  return bytes;
}

std::vector<std::uint8_t> GamedataDir::ReadRecord(std::string_view gameName, std::size_t recordSize,
                                                  long recordNumber) const {
  if (recordNumber < 1) {
    throw DataError(FileLabel(gameName), "record " + std::to_string(recordNumber) +
                                             " does not exist (records count from 1)");
  }
  // Numbers below 1 are already refused, so the subtraction cannot go negative. Record 3 of
  // 32-byte records starts at offset 64.
  auto offset = static_cast<std::uint64_t>(recordNumber - 1) * recordSize;
  return ReadAt(gameName, offset, recordSize, "record " + std::to_string(recordNumber));
}

}  // namespace halfstep
