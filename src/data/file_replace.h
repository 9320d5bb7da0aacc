// Files on disk replaced whole and safely: the new version is written to a temporary file of its
// own beside the old one, flushed to the disk and renamed over it, so that a crash, a kill or a
// full disk at any moment leaves either every old byte or every new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace halfstep {

// A POSIX file descriptor that closes itself.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_;
};

// Opens a regular file for reading; an invalid descriptor when there is none (a folder, say).
UniqueFd OpenRegularForReading(const std::filesystem::path& path);

// Reads up to `size` bytes from `offset`; fewer only at the end of the file. -1 on a failing
// read.
long ReadUpTo(int fd, std::uint64_t offset, std::uint8_t* bytes, std::size_t size);
// Writes all `size` bytes at the file's current position.
bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size);

// The file a path names once its symbolic links are followed: saving through a link replaces
// the file it points at and keeps the link.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Gets the old file open for reading (-1 when there is none yet) and the new one, empty, open
// for writing; answers whether the new content was written whole.
using FillNewFile = std::function<bool(int oldFd, int newFd)>;

// Replaces the file `path` names with what `fill` writes. Answers false, with the old file as
// it was, when the new one cannot be written whole or the old one is not a regular file.
// Temporaries left by earlier replacements that were killed part way are removed first.
bool ReplaceFile(const std::filesystem::path& path, const FillNewFile& fill);

// The temporaries of `target` in its folder that no running process is writing.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Whether `name` is a temporary that replacing the file `target` writes.
bool IsTemporaryOf(const std::filesystem::path& target, const std::string& name);

}  // namespace halfstep
