// The command line, read before the program takes the terminal. The options
// are one table (command_line.cpp): each has its short and long name, its
// argument, its line in --help and how it is taken into CommandLineOptions
// (or refused, for an argument it cannot take).
// --help and --version print and end the run; a refused command line ends
// it with a message. What they print is in the language the caller names
// (the locale's, app/locale_language.h).
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/locale_language.h"

namespace zyrak {

// Exit status for a command line that is refused.
inline constexpr int kUsageError = 2;

// What the command line asked for.
struct CommandLineOptions {
  bool help = false;
  bool version = false;
  bool window = false;        // --window: a window of its own instead of the terminal
  bool terminalInfo = false;  // --terminal-info: print what the terminal can do
  // --matrices FILE (-m FILE); empty: the store lives in memory only.
  std::string matricesFile;
};

// Parses the arguments after the program's name with getopt_long: short
// options may be grouped (-hV), long ones shortened to a unique prefix, and
// "--" ends the options. Nothing when the command line is refused, after a
// message on `err`. The program takes no other arguments.
std::optional<CommandLineOptions> ParseCommandLine(std::span<const std::string_view> arguments,
                                                   std::ostream& err, Language language = Language::English);

// Parses the arguments and acts on --help and --version. Nothing when the
// program is to run, with `options` filled in; else the exit status, after
// the usage or the version on `out`, or a message on `err`.
std::optional<int> HandleCommandLine(std::span<const std::string_view> arguments, CommandLineOptions& options,
                                     std::ostream& out, std::ostream& err,
                                     Language language = Language::English);

}  // namespace zyrak
