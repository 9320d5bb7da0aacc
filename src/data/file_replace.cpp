#include "data/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <random>
#include <string>
#include <system_error>

namespace halfstep {

namespace {

constexpr int kMostLinks = 40;      // as many as the system itself follows
constexpr int kNameAttempts = 100;  // unique names tried before giving up
constexpr char kTemporaryMark[] = ".tmp-";
constexpr char kOldTemporary[] = ".new";  // the single name earlier versions wrote through

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string TemporaryName(const std::filesystem::path& target, std::mt19937_64& random) {
  static const char kHex[] = "0123456789abcdef";
  std::string suffix;
  for (std::uint64_t bits = random(); suffix.size() < 12; bits >>= 4) suffix += kHex[bits & 15];
  return target.filename().string() + kTemporaryMark + std::to_string(getpid()) + "-" + suffix;
}

// A new file that nothing else can have opened: O_EXCL fails on any existing name, a symbolic
// link or a folder included, and O_NOFOLLOW keeps a link from ever being written through.
UniqueFd CreateTemporary(const std::filesystem::path& target, std::filesystem::path& created) {
  std::random_device seed;
  std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    created = FolderOf(target) / TemporaryName(target, random);
    int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return UniqueFd(fd);
    if (errno != EEXIST) break;
  }
  return UniqueFd();
}

// The process that wrote a temporary, from its name; 0 when the name holds none.
pid_t WriterOf(const std::string& name, std::size_t markAt) {
  std::size_t from = markAt + sizeof(kTemporaryMark) - 1;
  std::size_t dash = name.find('-', from);
  if (dash == std::string::npos || dash == from) return 0;
  try {
    return static_cast<pid_t>(std::stol(name.substr(from, dash - from)));
  } catch (const std::exception&) {
    return 0;
  }
}

bool IsRunning(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

void SyncFolder(const std::filesystem::path& folder) {
  UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The rename has happened either way; a folder that cannot be flushed (some file systems
  // refuse) only leaves it to the system to write it out.
  if (dir.Valid()) fsync(dir.Get());
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) close(fd_);
}

int UniqueFd::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

UniqueFd OpenRegularForReading(const std::filesystem::path& path) {
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!fd.Valid() || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return UniqueFd();
  return fd;
}

long ReadUpTo(int fd, std::uint64_t offset, std::uint8_t* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t got = pread(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long>(done);
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t put = write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) break;
    std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) break;
    current = next.is_absolute() ? next : FolderOf(current) / next;
  }
  return current;
}

bool IsTemporaryOf(const std::filesystem::path& target, const std::string& name) {
  std::string base = target.filename().string();
  return name == base + kOldTemporary || name.rfind(base + kTemporaryMark, 0) == 0;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string base = target.filename().string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
    std::string name = entry.path().filename().string();
    if (!IsTemporaryOf(target, name)) continue;
    if (name != base + kOldTemporary && IsRunning(WriterOf(name, base.size()))) continue;
    // A folder of such a name is nobody's temporary; files and links only.
    std::error_code ignored;
    if (!entry.is_directory(ignored) || entry.is_symlink(ignored)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

bool ReplaceFile(const std::filesystem::path& path, const FillNewFile& fill) {
  const std::filesystem::path target = FollowLinks(path);
  RemoveStaleTemporaries(target);

  struct stat old {};
  bool hadOld = lstat(target.c_str(), &old) == 0;
  if (!hadOld && errno != ENOENT) return false;
  if (hadOld && !S_ISREG(old.st_mode)) return false;  // a folder or a device is not replaced
  if (hadOld && access(target.c_str(), W_OK) != 0) return false;  // a file kept read-only
  UniqueFd oldFd;
  if (hadOld) {
    oldFd = UniqueFd(open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!oldFd.Valid()) return false;  // its slots could not be kept
  }

  std::filesystem::path temporary;
  UniqueFd newFd = CreateTemporary(target, temporary);
  if (!newFd.Valid()) return false;
  bool written = (!hadOld || fchmod(newFd.Get(), old.st_mode & 07777) == 0) &&
                 fill(oldFd.Get(), newFd.Get()) && fsync(newFd.Get()) == 0;
  written = close(newFd.Release()) == 0 && written;
  if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

}  // namespace halfstep
