// The command line, read before the program takes the terminal: --help and
// --version print and end the run, --matrices names the file the matrix
// store lives in, anything else is refused.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zyrak {

// Exit status for a command line that is refused.
inline constexpr int kUsageError = 2;

// What the command line asks of the run.
struct CommandLine {
  // Set when the program is not to run: the exit status, after the usage or
  // the version on `out`, or a message on `err`.
  std::optional<int> exitStatus;
  // --matrices FILE (-m FILE); empty: the store lives in memory only.
  std::string matricesFile;
};

// The arguments after the program's name.
CommandLine HandleCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                              std::ostream& err);

}  // namespace zyrak
