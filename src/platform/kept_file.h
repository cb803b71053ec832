// A file that one program at a time keeps for its whole run: read once at the
// start under a lock, then replaced whole at each write so that a crash at any
// moment leaves either the old or the new contents on the disk.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zyrak {

// Why a write did not happen; the file on the disk is then as it was.
struct WriteFailure {
  enum class Kind { DiskFull, ReadOnly, Other };
  Kind kind = Kind::Other;
  int error = 0;  // the errno behind it
};

class KeptFile {
 public:
  virtual ~KeptFile() = default;
  // Replaces the whole file with `contents`; nothing when they are on the
  // disk.
  virtual std::optional<WriteFailure> Replace(std::string_view contents) = 0;
};

// A file opened and locked: its contents as they were (empty when it was not
// there; it is then made, empty, to hold the lock).
struct OpenedFile {
  std::unique_ptr<KeptFile> file;
  std::string contents;
};

// Why a file could not be opened, ready for "program: path: " in front.
struct OpenFailure {
  enum class Kind { InUse, CannotRead };
  Kind kind = Kind::CannotRead;
  std::string reason;
};

// Opens `path` for a run: locks it against other programs that open it so,
// and reads it. A missing file in a folder that cannot be written opens
// without a lock (every write will fail there anyway). A symbolic link is
// followed once, so that writes replace the file it names, not the link.
std::variant<OpenedFile, OpenFailure> OpenKeptFile(const std::string& path);

}  // namespace zyrak
