// The command line, read before the program takes the terminal: --help and
// --version print and end the run, --window asks for a window of its own,
// anything else is refused.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace zyrak {

// Exit status for a command line that is refused.
inline constexpr int kUsageError = 2;

// How the program is to run.
struct RunOptions {
  bool window = false;  // --window
};

// The arguments after the program's name. Nothing when the program is to
// run (no arguments, or --window alone, noted in `options`); else the exit
// status, after the usage or the version on `out`, or a message on `err`.
std::optional<int> HandleCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& err, RunOptions& options);

}  // namespace zyrak
