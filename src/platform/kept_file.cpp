/*
 * Opens a file, takes an exclusive flock on it, reads it whole and hands back an object whose
 * Replace swaps in new contents by a rename. The lock lives as long as the open descriptor, so
 * owning the Descriptor means holding the file: moving it passes the lock on, closing it gives the
 * lock up. OpenKeptFile reads only after checking that the file it locked is still the one under
 * the path. Replace locks the new file before the rename, so that file is never under the name
 * unlocked.
 */
#include "platform/kept_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zyrak {
namespace {

// Another program may replace the file between our open and our lock; the
// lock then sits on a file no longer there, so open again (a few times).
constexpr int kOpenAttempts = 100;

// Owns one file descriptor, -1 meaning none. It can be moved but not copied: a second owner would
// close the same number twice and drop a lock still in use.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

WriteFailure FailureOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return {WriteFailure::Kind::DiskFull, error};
    case EACCES:
    case EPERM:
    case EROFS:
      return {WriteFailure::Kind::ReadOnly, error};
    default:
      return {WriteFailure::Kind::Other, error};
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes: if 5 of 8 are taken, the next round offers the last
    // 3.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

class LockedFile : public KeptFile {
 public:
  LockedFile(std::string path, Descriptor lock) : path_(std::move(path)), lock_(std::move(lock)) {}

  // Writes a file beside ours, flushes it to the disk, locks it and renames
  // it over ours: the lock goes with the new file, and the old one's is
  // given up only after the rename.
  std::optional<WriteFailure> Replace(std::string_view contents) override {
    const std::string temporary = path_ + ".tmp";
    // A temporary file left from an earlier run would make the O_EXCL open below fail with EEXIST;
    // finding none is fine.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return FailureOf(errno);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) return FailureOf(errno);
    // The error comes in by value, so the unlink cannot overwrite the errno being reported.
    const auto failed = [&](int error) {
      ::unlink(temporary.c_str());
      return FailureOf(error);
    };
    struct stat old {};
    // The rename puts a different inode in place, so the old permission bits are carried over
    // here; with no file held, the new one keeps 0666 less the umask.
    if (lock_.valid() && ::fstat(lock_.get(), &old) == 0) ::fchmod(fd.get(), old.st_mode & 07777);
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return failed(errno);
    if (!WriteAll(fd.get(), contents)) return failed(errno);
    if (::fsync(fd.get()) != 0) return failed(errno);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) return failed(errno);
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    lock_ = std::move(fd);
    return std::nullopt;
  }

 private:
  std::string path_;
  Descriptor lock_;  // the file now under path_, locked; none in a folder we cannot write
};

OpenFailure CannotRead(std::string_view what, int error) {
  return {OpenFailure::Kind::CannotRead, std::string(what) + ": " + std::strerror(error)};
}

}  // namespace

std::variant<OpenedFile, OpenFailure> OpenKeptFile(const std::string& given) {
  std::string path = given;
  struct stat link {};
  if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(given.c_str(), resolved) == nullptr) return CannotRead("cannot follow the link", errno);
    path = resolved;
  }

  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer, so the regular-file
    // test below gets to refuse it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid() && errno == ENOENT) {
      fd = Descriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (!fd.valid() && errno == EEXIST) continue;  // made by another program meanwhile
      if (!fd.valid() && (errno == EACCES || errno == EROFS))
        return OpenedFile{std::make_unique<LockedFile>(path, Descriptor()), ""};
      if (!fd.valid()) return CannotRead("cannot create", errno);
    }
    if (!fd.valid()) return CannotRead("cannot read", errno);

    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return CannotRead("cannot read", errno);
    if (!S_ISREG(opened.st_mode)) return OpenFailure{OpenFailure::Kind::CannotRead, "not a regular file"};
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return OpenFailure{OpenFailure::Kind::InUse, "in use by another program"};
      return CannotRead("cannot lock", errno);
    }
    struct stat named {};
    // Device and inode together identify a file. When they differ, leaving this round destroys fd
    // and so drops the useless lock before the next attempt.
    if (::stat(path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
      continue;  // replaced before we had the lock

    std::string contents;
    char buffer[1 << 16];
    for (;;) {
      const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return CannotRead("cannot read", errno);
      if (got == 0) break;
      contents.append(buffer, static_cast<size_t>(got));
    }
    return OpenedFile{std::make_unique<LockedFile>(path, std::move(fd)), std::move(contents)};
  }
  // Attempts used up by races with other programs count as the file being in use.
  return OpenFailure{OpenFailure::Kind::InUse, "in use by another program"};
}

}  // namespace zyrak
