// A file that one program at a time keeps for its whole run: read once at the
// start under a lock, then replaced whole at each write so that a crash at any
// moment leaves either the old or the new contents on the disk.
//
// The lock belongs to the name: FILE.lock, made beside FILE and held for the
// run, so a FILE deleted or replaced behind the program's back lets no second
// program in. Before each write the program checks that FILE is still the
// file it read and last wrote; when another program changed it, the contents
// go to a new file beside it (FILE.1, FILE.2, ...) and never over the other's.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zyrak {

// Why a write did not happen; the file on the disk is then as it was.
struct WriteFailure {
  enum class Kind { DiskFull, ReadOnly, ReadOnlyFile, NoMemory, Other };
  Kind kind = Kind::Other;  // ReadOnly: the folder; ReadOnlyFile: the file itself
  int error = 0;            // the errno behind it
};

// A write that happened.
struct Written {
  // Not empty when the file had been changed by another program: the name of
  // the new file that holds the contents now, and that the next writes
  // replace.
  std::string movedTo;
};

class KeptFile {
 public:
  virtual ~KeptFile() = default;
  // Replaces the whole file with `contents`.
  virtual std::variant<Written, WriteFailure> Replace(std::string_view contents) = 0;
};

// A file opened and locked: its contents as they were (empty when it was not
// there; it is then made, empty).
struct OpenedFile {
  std::unique_ptr<KeptFile> file;
  std::string contents;
};

// Why a file could not be opened.
struct OpenFailure {
  enum class Kind {
    InUse,
    TooLarge,
    NotAFile,
    CannotFollowLink,
    CannotCreate,
    CannotRead,
    CannotLock,
    NoMemory
  };
  Kind kind = Kind::CannotRead;
  int error = 0;  // the errno behind it, or 0
};

// Opens `path` for a run: locks its name against other programs that open it
// so, and reads it, refusing a file of more than `limit` bytes without
// reading more than that. A file the user may not write is kept read-only:
// it takes no lock, and every write fails with ReadOnlyFile. A missing file
// in a folder that cannot be written opens without a lock (every write will
// fail there anyway). A symbolic link is followed once, so that writes
// replace the file it names, not the link.
std::variant<OpenedFile, OpenFailure> OpenKeptFile(const std::string& path, size_t limit);

// The names of the files made beside `path`: its lock and the file each
// write goes to first.
std::string LockName(const std::string& path);
std::string TemporaryName(const std::string& path);

}  // namespace zyrak
