#include "platform/kept_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace zyrak {
namespace {

// Another program may replace a file between our open and our lock; the
// lock then sits on a file no longer there, so open again (a few times).
constexpr int kOpenAttempts = 100;
// FILE.1 to FILE.999 for the contents of a program whose FILE was changed.
constexpr int kNumberedFiles = 999;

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
    case ENOMEM:
      return {WriteFailure::Kind::NoMemory, error};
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

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What tells the file we last read or wrote from one written since.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static Identity Of(const struct stat& s) { return {s.st_dev, s.st_ino, s.st_size, s.st_mtim}; }
  bool operator==(const Identity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

// The lock on a name: NAME.lock, made with O_EXCL and held with flock for
// as long as this lives. A lock file that a killed program left behind is
// held by nobody and is taken over.
class NameLock {
 public:
  // Taken: the lock; held by another program: EWOULDBLOCK; else the errno.
  static std::variant<NameLock, int> Take(const std::string& name) {
    const std::string path = LockName(name);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
      Descriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
      const bool made = fd.valid();
      if (!made) {
        if (errno != EEXIST) return errno;
        fd = Descriptor(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid() && errno == EACCES)
          fd = Descriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid() && errno == ENOENT) continue;  // given up meanwhile
        if (!fd.valid()) return errno;
      }
      const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
      const int lockError = errno;
      struct stat held {};
      struct stat named {};
      const bool same =
          ::fstat(fd.get(), &held) == 0 && ::stat(path.c_str(), &named) == 0 && SameFile(held, named);
      // A lock file removed or made anew meanwhile is not the lock any more.
      if (!same) continue;
      if (!locked) return lockError == EWOULDBLOCK ? EWOULDBLOCK : lockError;
      // For people: which program holds it.
      char pid[32];
      const int length = std::snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(::getpid()));
      if (::ftruncate(fd.get(), 0) == 0)
        WriteAll(fd.get(), std::string_view(pid, static_cast<size_t>(length)));
      return NameLock(path, std::move(fd));
    }
    return EWOULDBLOCK;
  }

  NameLock(NameLock&&) noexcept = default;
  NameLock& operator=(NameLock&&) noexcept = default;
  ~NameLock() {
    if (!fd_.valid()) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_.get(), &held) == 0 && ::stat(path_.c_str(), &named) == 0 && SameFile(held, named))
      ::unlink(path_.c_str());
  }

 private:
  NameLock(std::string path, Descriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}
  std::string path_;
  Descriptor fd_;
};

// The errors that say a folder holds no lock file: it cannot be written.
bool NoLockPossible(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Renames `from` to `to` where no file is: EEXIST when one is.
int RenameWhereNothingIs(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system that cannot refuse by itself: look first.
  struct stat there {};
  if (::lstat(to.c_str(), &there) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

class LockedFile : public KeptFile {
 public:
  LockedFile(std::string path, std::optional<NameLock> lock, Descriptor fileLock,
             std::optional<Identity> read, bool readOnly)
      : name_(path),
        path_(std::move(path)),
        fileLock_(std::move(fileLock)),
        known_(read),
        readOnly_(readOnly) {
    if (lock) locks_.push_back(std::move(*lock));
  }

  std::variant<Written, WriteFailure> Replace(std::string_view contents) override {
    if (readOnly_) return WriteFailure{WriteFailure::Kind::ReadOnlyFile, EACCES};
    try {
      struct stat now {};
      const bool there = ::stat(path_.c_str(), &now) == 0;
      if (!there && errno != ENOENT) return FailureOf(errno);
      if (!there || (known_ && Identity::Of(now) == *known_)) {
        // Over our own file, or anew where it was deleted (but never over
        // one made there meanwhile).
        const int error = WriteTo(path_, contents, there);
        if (error == 0) return Written{};
        if (error != EEXIST) return FailureOf(error);
      }
      return WriteBeside(contents);
    } catch (const std::bad_alloc&) {
      return WriteFailure{WriteFailure::Kind::NoMemory, ENOMEM};
    }
  }

 private:
  // The contents to a new numbered file beside the one we started with.
  std::variant<Written, WriteFailure> WriteBeside(std::string_view contents) {
    for (int n = 1; n <= kNumberedFiles; ++n) {
      const std::string candidate = name_ + "." + std::to_string(n);
      struct stat there {};
      if (::lstat(candidate.c_str(), &there) == 0 || errno != ENOENT) continue;
      std::variant<NameLock, int> lock = NameLock::Take(candidate);
      if (const int* error = std::get_if<int>(&lock); error && !NoLockPossible(*error)) continue;
      const int error = WriteTo(candidate, contents, false);
      if (error == EEXIST) continue;
      if (error != 0) return FailureOf(error);
      if (auto* taken = std::get_if<NameLock>(&lock)) locks_.push_back(std::move(*taken));
      path_ = candidate;
      return Written{candidate};
    }
    return WriteFailure{WriteFailure::Kind::Other, EEXIST};
  }

  // Writes a file beside `target`, flushes it to the disk, locks it and
  // renames it to `target` (over what is there, or else only where nothing
  // is): the lock goes with the new file, and the old one's is given up only
  // after the rename. 0, or the errno.
  int WriteTo(const std::string& target, std::string_view contents, bool over) {
    const std::string temporary = TemporaryName(target);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return errno;
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) return errno;
    const auto failed = [&](int error) {
      ::unlink(temporary.c_str());
      return error;
    };
    struct stat old {};
    if (fileLock_.valid() && ::fstat(fileLock_.get(), &old) == 0) ::fchmod(fd.get(), old.st_mode & 07777);
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return failed(errno);
    if (!WriteAll(fd.get(), contents)) return failed(errno);
    if (::fsync(fd.get()) != 0) return failed(errno);
    struct stat written {};
    if (::fstat(fd.get(), &written) != 0) return failed(errno);
    const int renamed = over ? (::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno)
                             : RenameWhereNothingIs(temporary, target);
    if (renamed != 0) return failed(renamed);
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    fileLock_ = std::move(fd);
    known_ = Identity::Of(written);
    return 0;
  }

  std::string name_;               // the file the run started with
  std::string path_;               // the file written now: name_, or a numbered one beside it
  std::vector<NameLock> locks_;    // of name_ and of every file made beside it
  Descriptor fileLock_;            // the file now under path_, locked; none in a folder we cannot write
  std::optional<Identity> known_;  // of the file under path_ as we last read or wrote it
  bool readOnly_ = false;
};

OpenFailure Failure(OpenFailure::Kind kind, int error = 0) { return {kind, error}; }

// Whether this user may not write the file: no write bit for the owner, or
// the system says so (root may write a file of mode 0444, but it stays
// read-only here).
bool ReadOnlyFile(const std::string& path, const struct stat& s) {
  return (s.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

std::string LockName(const std::string& path) { return path + ".lock"; }
std::string TemporaryName(const std::string& path) { return path + ".tmp"; }

std::variant<OpenedFile, OpenFailure> OpenKeptFile(const std::string& given, size_t limit) try {
  std::string path = given;
  struct stat link {};
  if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(given.c_str(), resolved) == nullptr)
      return Failure(OpenFailure::Kind::CannotFollowLink, errno);
    path = resolved;
  }

  std::optional<NameLock> nameLock;
  bool lockable = true;  // false: the folder cannot hold a lock file
  // The lock on the name, once: nothing when it is taken or cannot be.
  const auto lockName = [&]() -> std::optional<OpenFailure> {
    if (nameLock || !lockable) return std::nullopt;
    std::variant<NameLock, int> taken = NameLock::Take(path);
    if (auto* lock = std::get_if<NameLock>(&taken)) {
      nameLock = std::move(*lock);
      return std::nullopt;
    }
    const int error = std::get<int>(taken);
    if (error == EWOULDBLOCK) return Failure(OpenFailure::Kind::InUse);
    if (NoLockPossible(error)) {
      lockable = false;
      return std::nullopt;
    }
    return Failure(error == ENOENT ? OpenFailure::Kind::CannotCreate : OpenFailure::Kind::CannotLock, error);
  };

  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid() && errno == ENOENT) {
      if (const auto failure = lockName()) return *failure;
      fd = Descriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (!fd.valid() && errno == EEXIST) continue;  // made by another program meanwhile
      if (!fd.valid() && NoLockPossible(errno))
        return OpenedFile{std::make_unique<LockedFile>(path, std::nullopt, Descriptor(), std::nullopt, false),
                          ""};
      if (!fd.valid()) return Failure(OpenFailure::Kind::CannotCreate, errno);
    }
    if (!fd.valid()) return Failure(OpenFailure::Kind::CannotRead, errno);

    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return Failure(OpenFailure::Kind::CannotRead, errno);
    if (!S_ISREG(opened.st_mode)) return Failure(OpenFailure::Kind::NotAFile);
    if (static_cast<uintmax_t>(opened.st_size) > limit) return Failure(OpenFailure::Kind::TooLarge);
    const bool readOnly = ReadOnlyFile(path, opened);
    if (!readOnly) {
      if (const auto failure = lockName()) return *failure;
      // The file itself is locked too, as programs did before the lock file.
      if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return Failure(OpenFailure::Kind::InUse);
        return Failure(OpenFailure::Kind::CannotLock, errno);
      }
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !SameFile(named, opened))
      continue;  // replaced before we had the lock

    // At most one byte more than the limit, to tell a file that grew.
    std::string contents;
    contents.reserve(static_cast<size_t>(opened.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t got = ::read(fd.get(), buffer, std::min(sizeof buffer, limit + 1 - contents.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return Failure(OpenFailure::Kind::CannotRead, errno);
      if (got == 0) break;
      contents.append(buffer, static_cast<size_t>(got));
      if (contents.size() > limit) return Failure(OpenFailure::Kind::TooLarge);
    }
    struct stat read {};
    if (::fstat(fd.get(), &read) != 0) return Failure(OpenFailure::Kind::CannotRead, errno);
    return OpenedFile{
        std::make_unique<LockedFile>(path, std::move(nameLock), readOnly ? Descriptor() : std::move(fd),
                                     Identity::Of(read), readOnly),
        std::move(contents)};
  }
  return Failure(OpenFailure::Kind::InUse);
} catch (const std::bad_alloc&) {
  return Failure(OpenFailure::Kind::NoMemory, ENOMEM);
}

}  // namespace zyrak
